#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "data/design/card_rows.h"
#include "engine/core/ordered_map.h"
#include "framework/singletons/singleton.h"

namespace zindora::cards {

/// The draw weight of one entry of a box: a quality, or a card of a quality's pool. The weight
/// grows by `weightAdd` with every draw the entry misses; the guarantee forces it after that many.
struct GuaranteeInfo {
    int weightOrigin = 0;
    int weightAdd = 0;
    int guarantee = 0;
    int weight = 0;
};

/// One entry of a pool: a card id (or, for a quality entry, the quality) and its weight.
struct CardPoolInfo {
    int id = 0;
    GuaranteeInfo info;
};

/// A quality of a box with the cards of its pool, in the order the box lists them.
struct QualityCardPoolInfo : CardPoolInfo {
    std::vector<CardPoolInfo> cards;
};

/// The card album's rules. The player fills an album whose pages are card groups by opening card
/// boxes: a box draws a quality first, then a card of that quality, each by weights that grow
/// while an entry is missed and by pity counters that force it after a number of misses, so that
/// the rare cards come in the end. Which concrete box a box quality stands for turns through the
/// ids of the player's box-group row. A page whose cards are all owned pays its reward once.
///
/// The indexes are built once a run, at boot, as copies of the design rows: a table downloaded
/// later changes nothing here until the next start.
class CardSystemManager : public Singleton<CardSystemManager> {
public:
    static constexpr int HighestQuality = 6;
    /// Redraws of one slot that may give a third copy before the slot stays empty, so that a box
    /// with too few eligible cards still opens.
    static constexpr int kMaxRedraws = 100;
    static constexpr std::string_view kShowCardInfoEvent = "ShowCardInfo";
    /// Sent by the reward dialog as it closes: a box it opened may have brought cards.
    static constexpr std::string_view kRewardClosedEvent = "GotRewardEvent";

    /// Builds the indexes from the design tables; once at boot.
    void InitData();

    /// Opens one box: grants its fixed cards and draws the rest, and returns the cards in the order
    /// received. The list is reused by the next opening.
    const std::vector<CardSystemCards>& OpenCardBox(int cardBoxID);
    /// The box to open for a box of this quality; turns the quality's rotation on.
    int GetCurrentCardBoxIds(int quality);

    /// Starts the free box's cooldown of a quality, `freeCdTime` minutes from now.
    void RefreshCardBoxCD(int qualityId, int freeCdTime);
    /// The cooldown's end in Unix seconds, 0 when none was started.
    [[nodiscard]] std::int64_t GetCardBoxCD(int quality) const;

    /// The group's cards in table order, or null for a group without cards.
    [[nodiscard]] const std::vector<CardSystemCards>* GetCardsInGroup(int groupId) const;
    [[nodiscard]] int GetCardCountInPocketByGroupId(int groupId) const;
    [[nodiscard]] int GetCardCountInPocketById(int cardID) const;
    [[nodiscard]] bool WhetherHaveCard(int Id) const;
    /// Every card of the group owned; a group without cards counts as complete.
    [[nodiscard]] bool IsCollectComplete(int groupId) const;
    [[nodiscard]] bool IsGetRewardInGroup(int groupId) const;
    void RecordGruopIDGetReward(int groupId);
    /// The pages open at the player's level.
    [[nodiscard]] int GetUnlockCardGroupCount() const;

    /// The page the page view shows: a copy, so that a reloaded table leaves it whole.
    [[nodiscard]] const CardSystemGroup& SelectedGroup() const { return _selectedGroup; }
    void SelectedGroup(const CardSystemGroup& group) { _selectedGroup = group; }
    /// One page on, past the last to the first, back from the first to the last open page; a locked
    /// page gives the first.
    void TurnNextGroup(int direction);

    /// True once for a card first received in this run: its badge shows the first time it is seen.
    bool IsNewCard(const CardSystemCards& cardInfo);
    /// Asks the page view to show the card large.
    void ShowCard(const CardSystemCards& cardInfo) const;

    [[nodiscard]] bool IsGuid() const;
    void ChangeGuidStage();

    /// The card row of an id, or null.
    [[nodiscard]] static const CardSystemCards* FindCard(int cardId);
    /// The page row of an id, or null.
    [[nodiscard]] static const CardSystemGroup* FindGroup(int groupId);

    /// The weighted pick: r from 0 to the sum less one, and the first entry whose running sum
    /// reaches r. 0 when the list is empty.
    [[nodiscard]] static int GetCardByWeight(const std::vector<CardPoolInfo>& list);
    /// Four numbers joined by colons: id, weight, step, guarantee.
    [[nodiscard]] static CardPoolInfo ParseEntry(std::string_view text);
    /// Drawable now: the level reached and the day inside the card's window, if it has one.
    [[nodiscard]] static bool CheckCardIsOk(const CardSystemCards& card);

private:
    int GetQualityByBox(int cardBoxId);
    std::optional<CardSystemCards> GetCardByQuality(int cardBoxId, int quality);
    void AddCardCount(const CardSystemCards& card, int count);
    void UpdateCurrentCardBoxIds();
    [[nodiscard]] const CardSystemCardBoxGroups* GetCurrentCardBoxGroupsConfig();

    OrderedMap<int, std::vector<CardSystemCards>> _allCardsDifferentiateByGroups;
    OrderedMap<int, OrderedMap<int, QualityCardPoolInfo>> _cardBoxCardPoolInfo;
    OrderedMap<int, std::vector<CardSystemCardBoxGroups>> _allCardSystemCardBoxGroupsConfigs;
    /// The fixed cards and the card count of each box, copied with the pools.
    OrderedMap<int, CardSystemCardBox> _boxes;
    std::vector<std::vector<int>> _currentCardBoxIds;
    int _lastUpdateCardBoxIdsLevel = 0;
    int _curCardBoxGroupId = -1;
    std::vector<int> _newCardList;
    std::vector<CardSystemCards> _cardsInBox;
    std::vector<CardPoolInfo> _tempCardPoolInfo;
    CardSystemGroup _selectedGroup;
};

}  // namespace zindora::cards
