/*
 * Builds lookup lists from the card design tables, draws cards from boxes and answers what the
 * player owns. InitData must run before boxes are opened or cards are looked up. OpenCardBox hands
 * out a box's fixed cards, then fills the remaining slots by drawing a quality and a card of that
 * quality. Draws are weighted and steered by miss counters that are saved with the player, as are
 * the cards, rewards taken and box rotation. The list of new cards and the result of the last box
 * live only in memory.
 */
#include "game/cards/card_system_manager.h"

#include <algorithm>
#include <cstdlib>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_time.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/date_time_extend.h"
#include "framework/extend/mmath.h"
#include "framework/extend/string_extend.h"

namespace zindora::cards {
namespace {

/// The rotation cursor keeps where a turn over a quality's boxes started and where it stands.
constexpr int kCursorBase = 100;
constexpr int kPercent = 100;

int Maxlv() {
    return DB::User->Maxlv;
}

// A key without an entry counts as 0 misses, so a quality absent from the saved counters can still
// be weighed.
int Counter(const OrderedMap<int, int>& counters, int key) {
    const auto found = counters.find(key);
    return found != counters.end() ? found->second : 0;
}

}  // namespace

// Clears the lists first, so running it again replaces the data instead of doubling it. Pointers
// given out earlier by FindCard or GetCardsInGroup do not survive that.
void CardSystemManager::InitData() {
    _allCardsDifferentiateByGroups.clear();
    _cardBoxCardPoolInfo.clear();
    _allCardSystemCardBoxGroupsConfigs.clear();
    _boxes.clear();
    for (const auto& [id, card] : DataCfg::CardSystemCardss)
        _allCardsDifferentiateByGroups[card.group].push_back(card);
    for (const auto& [id, box] : DataCfg::CardSystemCardBoxs) {
        _boxes.insert_or_assign(id, box);
        // A box without random qualities stays in `_boxes` but gets no pool, so it can only give
        // its fixed cards.
        if (box.random_quality.empty()) continue;
        OrderedMap<int, QualityCardPoolInfo> qualities;
        for (std::size_t i = 0; i < box.random_quality.size(); ++i) {
            QualityCardPoolInfo quality;
            static_cast<CardPoolInfo&>(quality) = ParseEntry(box.random_quality[i]);
            // The two columns run in parallel: quality_pool[i] lists the cards for
            // random_quality[i]. A quality without a matching entry keeps an empty card list.
            if (i < box.quality_pool.size()) {
                for (const std::string& entry : StringExtend::ToStr(box.quality_pool[i], ','))
                    quality.cards.push_back(ParseEntry(entry));
            }
            qualities.insert_or_assign(quality.id, std::move(quality));
        }
        _cardBoxCardPoolInfo.insert_or_assign(id, std::move(qualities));
    }
    for (const auto& [id, row] : DataCfg::CardSystemCardBoxGroupss)
        _allCardSystemCardBoxGroupsConfigs[row.groupType].push_back(row);
}

// Reads id:weight:weightAdd:guarantee, for qualities and cards alike. "3:50:5:20" gives id 3,
// weight 50, 5 more for each miss and a guarantee of 20. Fields left out at the end keep their
// defaults.
CardPoolInfo CardSystemManager::ParseEntry(std::string_view text) {
    const std::vector<int> numbers = StringExtend::ToInt(text, ':');
    CardPoolInfo entry;
    if (!numbers.empty()) entry.id = numbers[0];
    if (numbers.size() > 1) entry.info.weightOrigin = entry.info.weight = numbers[1];
    if (numbers.size() > 2) entry.info.weightAdd = numbers[2];
    if (numbers.size() > 3) entry.info.guarantee = numbers[3];
    return entry;
}

int CardSystemManager::GetCardByWeight(const std::vector<CardPoolInfo>& list) {
    int total = 0;
    for (const CardPoolInfo& entry : list) total += entry.info.weight;
    // Random is not asked for a number below 0 when the weights add up to nothing.
    const int r = total > 0 ? MMath::Random(total) : 0;
    int sum = 0;
    for (const CardPoolInfo& entry : list) {
        sum += entry.info.weight;
        if (r <= sum) return entry.id;
    }
    // Reached with an empty list; callers take 0 to mean that nothing was drawn.
    return 0;
}

// A card can be drawn once the player has its level and, if it has a show time, only strictly
// between the two dates.
bool CardSystemManager::CheckCardIsOk(const CardSystemCards& card) {
    if (Maxlv() < card.level) return false;
    if (card.show_time.empty()) return true;
    const DateTime now = DateTime::Now();
    const std::vector<std::string> halves = StringExtend::ToStr(card.show_time, '-');
    const auto day = [&](std::size_t index) {
        // A missing half becomes the current moment, and since both comparisons are strict, the
        // card is then not available.
        return index < halves.size() ? DateTimeExtend::ParseDate(now, halves[index], true) : now;
    };
    return now > day(0) && now < day(1);
}

// Draws a quality for one box and moves that box's miss counters. An unknown box returns 0 and
// leaves the counters alone.
int CardSystemManager::GetQualityByBox(int cardBoxId) {
    auto box = _cardBoxCardPoolInfo.find(cardBoxId);
    if (box == _cardBoxCardPoolInfo.end()) return 0;
    auto& qualities = box.value();
    OrderedMap<int, int> counters;
    if (const auto* saved = DB::CardSystem->CardPoolQualityTimes.Find(cardBoxId)) {
        counters = *saved;
    } else {
        for (const auto& [quality, pool] : qualities) counters.insert_or_assign(quality, 0);
    }
    int drawn = 0;
    for (const auto& [quality, pool] : qualities) {
        // The first quality in table order whose misses have reached its guarantee is taken
        // without a roll. With a guarantee of 10, ten draws without it make the eleventh certain.
        // The sign is ignored here, unlike for cards.
        if (pool.info.guarantee != 0 && Counter(counters, quality) >= std::abs(pool.info.guarantee)) {
            drawn = quality;
            break;
        }
    }
    if (drawn == 0) {
        std::vector<CardPoolInfo> list;
        for (auto it = qualities.begin(); it != qualities.end(); ++it) {
            GuaranteeInfo& info = it.value().info;
            // Computed from weightOrigin each time, so the bonus does not pile up in the stored
            // pool. An origin of 20 with 5 per miss weighs 35 after 3 misses.
            info.weight = info.weightOrigin + Counter(counters, it->first) * info.weightAdd;
            list.push_back(it->second);
        }
        drawn = GetCardByWeight(list);
    }
    OrderedMap<int, int> next;
    for (const auto& [quality, count] : counters) next.insert_or_assign(quality, count + 1);
    // The increment above includes the quality just drawn, so its reset to 0 has to come last.
    if (drawn != 0) next.insert_or_assign(drawn, 0);
    DB::CardSystem->CardPoolQualityTimes.Set(cardBoxId, next);
    return drawn;
}

// Draws a card of the given quality and adds it to the album at once, so a caller that rejects the
// card must undo that itself. Without a matching pool or card the answer is empty.
std::optional<CardSystemCards> CardSystemManager::GetCardByQuality(int cardBoxId, int quality) {
    auto box = _cardBoxCardPoolInfo.find(cardBoxId);
    if (box == _cardBoxCardPoolInfo.end()) return std::nullopt;
    auto pool = box.value().find(quality);
    if (pool == box.value().end()) return std::nullopt;
    std::vector<CardPoolInfo>& cards = pool.value().cards;
    const auto& times = DB::CardSystem->CardPoolCardTimes;
    // The list holds copies of the entries that can be drawn now, so the weights changed below do
    // not reach the box's pool.
    _tempCardPoolInfo.clear();
    for (const CardPoolInfo& entry : cards) {
        const CardSystemCards* row = FindCard(entry.id);
        if (row != nullptr && CheckCardIsOk(*row)) _tempCardPoolInfo.push_back(entry);
    }
    int drawn = 0;
    for (const CardPoolInfo& entry : cards) {
        const int guarantee = entry.info.guarantee;
        // Card misses are stored by card id alone, so a card that appears in several boxes shares
        // one counter among them.
        if (guarantee == 0 || times.GetOr(entry.id, 0) < std::abs(guarantee)) continue;
        // A negative guarantee only helps toward a card not yet in the album.
        if (guarantee < 0 && WhetherHaveCard(entry.id)) continue;
        drawn = entry.id;
        break;
    }
    if (drawn == 0) {
        for (CardPoolInfo& entry : _tempCardPoolInfo) {
            GuaranteeInfo& info = entry.info;
            info.weight = info.weightOrigin + times.GetOr(entry.id, 0) * info.weightAdd;
            // An owned card keeps only getCardWeight percent of its weight: at 50, a weight of 40
            // becomes 20. The division drops fractions, so a small weight can fall to 0.
            if (WhetherHaveCard(entry.id)) info.weight = info.weight * cf_const::getCardWeight / kPercent;
        }
        drawn = GetCardByWeight(_tempCardPoolInfo);
    }
    for (const CardPoolInfo& entry : _tempCardPoolInfo) {
        // The drawn card is left out because AddCardCount sets its counter to 0. Cards that could
        // not be drawn now gain no miss.
        if (entry.id != drawn) DB::CardSystem->CardPoolCardTimes.Set(entry.id, times.GetOr(entry.id, 0) + 1);
    }
    const CardSystemCards* row = FindCard(drawn);
    if (row == nullptr) return std::nullopt;
    CardSystemCards card = *row;
    AddCardCount(card, 1);
    return card;
}

void CardSystemManager::AddCardCount(const CardSystemCards& card, int count) {
    // Has to be asked before the count is written, since ownership is the presence of the card's
    // entry.
    if (!WhetherHaveCard(card.id)) _newCardList.push_back(card.id);
    DB::CardSystem->Cards.Set(card.id, GetCardCountInPocketById(card.id) + count);
    DB::CardSystem->CardPoolCardTimes.Set(card.id, 0);
}

// Returns a reference to a member that the next call clears, so a caller that needs the result
// longer must copy it.
const std::vector<CardSystemCards>& CardSystemManager::OpenCardBox(int cardBoxID) {
    _cardsInBox.clear();
    // Counted before the box is looked up, so an unknown id raises the count too.
    DB::CardSystem->OpenCardBoxCount = DB::CardSystem->OpenCardBoxCount + 1;
    const auto box = _boxes.find(cardBoxID);
    if (box == _boxes.end()) return _cardsInBox;
    for (const std::string& fixed : box->second.fixed_get_card) {
        const std::vector<int> entry = StringExtend::ToInt(fixed, ':');
        if (entry.size() < 2) continue;
        const CardSystemCards* card = FindCard(entry[0]);
        if (card == nullptr) continue;
        const CardSystemCards copy = *card;
        // Fixed cards are written as id:count and are not held to the limit of two copies. They do
        // count toward it for the random slots.
        AddCardCount(copy, entry[1]);
        for (int i = 0; i < entry[1]; ++i) _cardsInBox.push_back(copy);
    }
    // A box of 5 with the fixed entry "12:2" leaves 3 random slots. If the fixed cards fill or
    // exceed the box, the loop does not run.
    const int slots = box->second.card_count - static_cast<int>(_cardsInBox.size());
    for (int slot = 0; slot < slots; ++slot) {
        // One draw and up to kMaxRedraws repeats. If they all give a third copy, the slot stays
        // empty and the result is shorter than card_count.
        for (int draw = 0; draw <= kMaxRedraws; ++draw) {
            // A redraw that would be a third copy is taken back from the album; what the draw did
            // to the counters stands.
            const OrderedMap<int, int> cards = DB::CardSystem->Cards.Get();
            // Taken before the draw, because GetCardByQuality stores the card and may add it to
            // the new cards.
            const std::vector<int> fresh = _newCardList;
            const std::optional<CardSystemCards> card =
                GetCardByQuality(cardBoxID, GetQualityByBox(cardBoxID));
            // Nothing could be drawn, so the slot is given up instead of tried again.
            if (!card) break;
            if (std::ranges::count(_cardsInBox, card->id, &CardSystemCards::id) >= 2) {
                // Two copies stand in the result, so the card was owned before this draw.
                if (const int* before = cards.find(card->id) != cards.end() ? &cards.at(card->id) : nullptr)
                    DB::CardSystem->Cards.Set(card->id, *before);
                _newCardList = fresh;
                continue;
            }
            _cardsInBox.push_back(*card);
            break;
        }
    }
    return _cardsInBox;
}

// Returns the next box id for a quality, or 0 if there is none, and each successful call advances
// the saved rotation.
int CardSystemManager::GetCurrentCardBoxIds(int quality) {
    UpdateCurrentCardBoxIds();
    const auto index = static_cast<std::size_t>(quality - 1);
    if (quality < 1 || index >= _currentCardBoxIds.size() || _currentCardBoxIds[index].empty()) return 0;
    const std::vector<int>& ids = _currentCardBoxIds[index];
    const int length = static_cast<int>(ids.size());
    const int v = DB::CardSystem->CardBoxGroupIndex.GetOr(quality, 0);
    // The saved value is start * 100 + position: 203 means start 2, position 3. With 5 ids this
    // call returns ids[3] and saves 204. The remainders keep both numbers in range if the list has
    // since become shorter. Lists must stay below 100 ids, as next can equal the length.
    const int position = (v % kCursorBase) % length;
    int start = (v / kCursorBase) % length;
    const int result = ids[static_cast<std::size_t>(position)];
    int next = position + 1;
    // The turn has come back to where it began, so the next one starts at a random place.
    if (next % length == start) {
        start = MMath::Random(length);
        next = start;
    }
    DB::CardSystem->CardBoxGroupIndex.Set(quality, start * kCursorBase + next);
    return result;
}

void CardSystemManager::UpdateCurrentCardBoxIds() {
    // The lists depend only on the player's level and the saved group type, so they are looked up
    // again when the level changes or while they are empty.
    if (Maxlv() == _lastUpdateCardBoxIdsLevel && !_currentCardBoxIds.empty()) return;
    _lastUpdateCardBoxIdsLevel = Maxlv();
    const CardSystemCardBoxGroups* row = GetCurrentCardBoxGroupsConfig();
    // A new level often still falls under the same row, whose lists are already split.
    if (row == nullptr || row->id == _curCardBoxGroupId) return;
    _curCardBoxGroupId = row->id;
    _currentCardBoxIds.clear();
    // Parts follow quality order from 1: "11,12|21" gives quality 1 the boxes 11 and 12 and
    // quality 2 the box 21.
    for (const std::string& part : StringExtend::ToStr(row->cardBoxGroup, '|'))
        _currentCardBoxIds.push_back(StringExtend::ToInt(part, ','));
}

const CardSystemCardBoxGroups* CardSystemManager::GetCurrentCardBoxGroupsConfig() {
    if (_allCardSystemCardBoxGroupsConfigs.empty()) return nullptr;
    // A reference into the player's table, so the assignments below are kept. -1 stands for no
    // type chosen yet, and a type no longer in the design table is put back to it.
    auto& type = DB::CardSystem->CardBoxRandomGroupType;
    if (type != -1 && !_allCardSystemCardBoxGroupsConfigs.contains(type)) type = -1;
    if (type == -1) {
        const int pick = MMath::Random(static_cast<int>(_allCardSystemCardBoxGroupsConfigs.size()));
        type = (_allCardSystemCardBoxGroupsConfigs.begin() + pick)->first;
    }
    const std::vector<CardSystemCardBoxGroups>& rows = _allCardSystemCardBoxGroupsConfigs.at(type);
    // Searching from the back finds the highest row below the player's level, provided rows are in
    // rising level order. For levels 1, 10 and 20, a player at 20 gets the row for 10, as the
    // comparison is strict.
    for (auto it = rows.rbegin(); it != rows.rend(); ++it) {
        if (it->level < Maxlv()) return &*it;
    }
    // A player below all rows gets the first one. It exists because InitData creates a type only
    // along with a row.
    return &rows.front();
}

void CardSystemManager::RefreshCardBoxCD(int qualityId, int freeCdTime) {
    const std::int64_t now = DateTimeExtend::TotalSeconds(DateTime::UtcNow());
    // Stores the moment the wait ends, in UTC seconds. The wait comes in minutes, so 30 adds 1800;
    // widening before the product keeps it from overflowing an int.
    DB::CardSystem->CardBoxCD.Set(qualityId, now + static_cast<std::int64_t>(freeCdTime) * 60);
}

// Gives the end of the wait, not the time left; 0 if none was set.
std::int64_t CardSystemManager::GetCardBoxCD(int quality) const {
    return DB::CardSystem->CardBoxCD.GetOr(quality, 0);
}

const std::vector<CardSystemCards>* CardSystemManager::GetCardsInGroup(int groupId) const {
    const auto found = _allCardsDifferentiateByGroups.find(groupId);
    return found != _allCardsDifferentiateByGroups.end() ? &found->second : nullptr;
}

// Counts different cards, not copies: three of one card add 1.
int CardSystemManager::GetCardCountInPocketByGroupId(int groupId) const {
    const auto* cards = GetCardsInGroup(groupId);
    if (cards == nullptr) return 0;
    return static_cast<int>(std::ranges::count_if(
        *cards, [this](const CardSystemCards& card) { return WhetherHaveCard(card.id); }));
}

int CardSystemManager::GetCardCountInPocketById(int cardID) const {
    return DB::CardSystem->Cards.GetOr(cardID, 0);
}

// Looks at the entry, not its count, so an entry with count 0 would still be owned.
bool CardSystemManager::WhetherHaveCard(int Id) const {
    return DB::CardSystem->Cards.Contains(Id);
}

// A page without cards counts as complete, since 0 equals 0.
bool CardSystemManager::IsCollectComplete(int groupId) const {
    const auto* cards = GetCardsInGroup(groupId);
    const int total = cards != nullptr ? static_cast<int>(cards->size()) : 0;
    return GetCardCountInPocketByGroupId(groupId) == total;
}

bool CardSystemManager::IsGetRewardInGroup(int groupId) const {
    return DB::CardSystem->GetRewardGroup.Contains(groupId);
}

// Only records that the reward was taken; granting it and emitting the event are not done here.
void CardSystemManager::RecordGruopIDGetReward(int groupId) {
    DB::CardSystem->GetRewardGroup.Add(groupId, true);
}

int CardSystemManager::GetUnlockCardGroupCount() const {
    return static_cast<int>(std::ranges::count_if(
        DataCfg::CardSystemGroups, [](const auto& entry) { return entry.second.level <= Maxlv(); }));
}

// Relies on page ids running from 1 without gaps and on later pages opening at higher levels. With
// 10 pages and 4 unlocked, going back from 1 leads to 4, while going on from 4 meets the locked
// page 5 and returns to 1.
void CardSystemManager::TurnNextGroup(int direction) {
    int id = _selectedGroup.id + direction;
    if (id > static_cast<int>(DataCfg::CardSystemGroups.size())) id = 1;
    if (id <= 0) id = GetUnlockCardGroupCount();
    const CardSystemGroup* group = FindGroup(id);
    if (group == nullptr || group->level > Maxlv()) group = FindGroup(1);
    if (group != nullptr) _selectedGroup = *group;
}

// Answers true once per new card, because a positive answer removes the card from the list.
bool CardSystemManager::IsNewCard(const CardSystemCards& cardInfo) {
    const auto found = std::ranges::find(_newCardList, cardInfo.id);
    if (found == _newCardList.end()) return false;
    _newCardList.erase(found);
    return true;
}

void CardSystemManager::ShowCard(const CardSystemCards& cardInfo) const {
    DispatcherMgr::Emit(kShowCardInfoEvent, cardInfo.id);
}

bool CardSystemManager::IsGuid() const {
    return DB::CardSystem->IsGuid;
}

void CardSystemManager::ChangeGuidStage() {
    DB::CardSystem->IsGuid = true;
}

// Searches the lists made by InitData group by group, so the cost grows with the number of cards.
// The Exists() test comes first, so that a lookup does not reach for a manager that is not there.
const CardSystemCards* CardSystemManager::FindCard(int cardId) {
    if (!Exists()) return nullptr;
    for (const auto& [group, cards] : I()._allCardsDifferentiateByGroups) {
        const auto found = std::ranges::find(cards, cardId, &CardSystemCards::id);
        if (found != cards.end()) return &*found;
    }
    return nullptr;
}

// Reads the design table directly and so does not depend on InitData, unlike FindCard.
const CardSystemGroup* CardSystemManager::FindGroup(int groupId) {
    const auto found = DataCfg::CardSystemGroups.find(groupId);
    return found != DataCfg::CardSystemGroups.end() ? &found->second : nullptr;
}

}  // namespace zindora::cards
