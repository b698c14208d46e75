/*
 * Keeps the gift tier and the record of each gift offer. The tier moves through SetStalls:
 * purchases raise it by way of AddBuyCount and CheckUpStalls, and a passed RefreshTime lowers it
 * when GetStalls is called. Each change of tier restarts the purchase count and the deadline.
 * Offer records are kept under the id as text and are read as copies, so a change has to be
 * written back with SetGiftDataById. CheckOfflineTime works apart from both and counts whole days
 * between visits.
 */
#include "data/player/modules/gift_stalls.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "engine/core/number_text.h"
#include "engine/core/strings.h"
#include "framework/extend/string_extend.h"

namespace zindora::player {
namespace {

constexpr char kTierSeparator = '|';

// The maps are keyed by text, so every lookup and write has to turn its number into a key here.
std::string Key(int number) {
    return std::to_string(number);
}

}  // namespace

// Inside a constructor a virtual call reaches no further than this class; the qualified name makes
// that plain.
GiftStalls::GiftStalls() {
    GiftStalls::InitData();
}

void GiftStalls::InitData() {
    IGiftStalls::InitData();
    RefreshTime.Mutable() = DateTime::Now();
    LastLoseFocusTime.Mutable() = DateTime::Today();
}

int GiftStalls::GetStalls() {
    // Tier 0 means not set yet. The default then gets a fresh deadline, so no step down is checked
    // in the same call.
    if (Stalls.Get() == 0) {
        SetStalls(cf_const::giftStallsDefault);
    } else {
        CheckDownStalls();
    }
    return Stalls;
}

void GiftStalls::SetStalls(int value) {
    // A bound of 0 counts as not configured, and the tier stays as it was.
    if (cf_const::giftStallsMin == 0 || cf_const::giftStallsMax == 0) {
        Log::Error("礼包最小或最大档位配置不正确，请检查cf_const配置");
        return;
    }
    const int tier =
        value < cf_const::giftStallsMin ? cf_const::giftStallsMin : std::min(value, cf_const::giftStallsMax);
    // Leaving here keeps the purchases and the deadline. At the lowest tier a timed step down is
    // clamped back to the same tier and ends here.
    if (tier == Stalls.Get()) return;
    Log::Info("{}", Format("重置礼包档位、刷新时间、购买次数 stalls:{0}", value));
    Stalls = tier;
    BuyCount = 0;
    // Has to follow the assignment to Stalls, because the hours are looked up by the new tier.
    SetRefreshTime();
    GiftTypeIndexData.Mutable().clear();
}

void GiftStalls::CheckDownStalls() {
    // One call drops at most one tier, however long ago the deadline passed.
    if (DateTime::Now() > RefreshTime.Get()) SetStalls(Stalls - 1);
}

void GiftStalls::SetRefreshTime() {
    if (cf_const::giftStallsDownTime.empty()) {
        Log::Error("giftStallsDownTime字段为空，请检查cf_const配置");
        return;
    }
    const std::vector<int> hours = StringExtend::ToInt(cf_const::giftStallsDownTime, kTierSeparator);
    const int tier = Stalls;
    // Tiers count from 1 and the list from 0: with "48|24|12", tier 2 lasts 24 hours. A tier
    // outside the list keeps its old deadline.
    if (tier >= 1 && tier <= static_cast<int>(hours.size())) {
        RefreshTime = DateTime::Now().AddHours(hours[static_cast<std::size_t>(tier - 1)]);
        return;
    }
    Log::Error("{}",
               Format("当前礼包档位为{0}，未找到超时配置，请检查cf_const表的giftStallsDownTime字段", tier));
}

void GiftStalls::AddBuyCount() {
    BuyCount = BuyCount + 1;
    // A true result leaves the deadline to SetStalls; otherwise the purchase itself extends the
    // tier's time.
    if (!CheckUpStalls()) SetRefreshTime();
}

bool GiftStalls::CheckUpStalls() {
    if (cf_const::giftStallsUpCondition.empty()) {
        Log::Error("giftStallsUpCondition字段为空，请检查cf_const配置");
        return false;
    }
    // A standard exception in this block is logged and counts as no step up.
    try {
        if (Stalls.Get() == 0) SetStalls(cf_const::giftStallsDefault);
        const std::vector<int> needed = StringExtend::ToInt(cf_const::giftStallsUpCondition, kTierSeparator);
        const int tier = Stalls;
        if (tier < 1 || static_cast<int>(needed.size()) < tier) {
            Log::Error("{}", Format("当前礼包档位为{0}，升档条件配置长度{1}", tier, needed.size()));
            return false;
        }
        // With "3|5|8", tier 2 needs 5 purchases, counted since the tier was entered because
        // SetStalls sets the count to 0.
        if (BuyCount.Get() < needed[static_cast<std::size_t>(tier - 1)]) return false;
        SetStalls(tier + 1);
        return true;
    } catch (const std::exception& error) {
        Log::Error("CheckUpdateStalls erro {}", error.what());
        return false;
    }
}

int GiftStalls::GetShowGiftButtonDataByIndex(int slot) const {
    return ShowGiftButtonData.GetOr(Key(slot), 0);
}

void GiftStalls::SetShowGiftButtonDataByIndex(int slot, int id) {
    ShowGiftButtonData.Set(Key(slot), id);
}

int GiftStalls::GetShowButtonTypeDataByIndex(int slot) const {
    return ShowGiftButtonTypeData.GetOr(Key(slot), 0);
}

void GiftStalls::SetShowGiftButtonTypeDataByIndex(int slot, int type) {
    ShowGiftButtonTypeData.Set(Key(slot), type);
}

void GiftStalls::AddRecordStoreIndex(int storeIndex) {
    if (!RecordStoreIndexData.Contains(storeIndex)) RecordStoreIndexData.Add(storeIndex);
}

bool GiftStalls::IsRecordStoreIndex(int storeIndex) const {
    return RecordStoreIndexData.Contains(storeIndex);
}

void GiftStalls::RemoveStoreIndex(int storeIndex) {
    RecordStoreIndexData.Remove(storeIndex);
}

std::optional<gift::GiftData> GiftStalls::GetGiftDataById(int id) const {
    const gift::GiftData* found = RecordGiftData.Find(Key(id));
    return found != nullptr ? std::optional(*found) : std::nullopt;
}

void GiftStalls::SetGiftDataById(int id, const gift::GiftData& data) {
    RecordGiftData.Set(Key(id), data);
}

gift::GiftData GiftStalls::AddGiftData(const cfbt_Gift& cfg) {
    gift::GiftData data;
    data.Init(cfg);
    SetGiftDataById(cfg.id, data);
    return data;
}

std::optional<gift::GiftData> GiftStalls::FindAndRefresh(const cfbt_Gift& cfg, bool force) {
    auto state = GetGiftDataById(cfg.id);
    // An unknown offer gives an empty result, since records are created by AddGiftData; one that
    // does not loop is returned as stored.
    if (!state || !cfg.isLoop) return state;
    // A forced call or an unlimited offer skips the checks below and is set up again each time.
    if (!force && cfg.continueTime != gift::GiftData::kUnlimited) {
        const DateTime now = DateTime::Now();
        // Any one of these keeps the record: a once-only offer already bought, a timer still
        // running, or a stored day equal to today's day of the year.
        if ((state->isBuy && cfg.isOnceBuy) || state->timer > now || state->day == now.DayOfYear())
            return state;
    }
    state->Init(cfg);
    SetGiftDataById(cfg.id, *state);
    return state;
}

void GiftStalls::SetGiftDataBuy(const cfbt_Gift& cfg) {
    auto state = GetGiftDataById(cfg.id);
    if (!state) return;
    state->isBuy = true;
    SetGiftDataById(cfg.id, *state);
}

void GiftStalls::SetGiftDataPop(const cfbt_Gift& cfg) {
    auto state = GetGiftDataById(cfg.id);
    if (!state) return;
    // Stops at 0, so further pops cannot make the count negative.
    state->nPop = std::max(0, state->nPop - 1);
    SetGiftDataById(cfg.id, *state);
}

int GiftStalls::GetGiftTypeIndexData(int type) const {
    // Returns -1 when nothing is stored, which leaves 0 usable as an index.
    return GiftTypeIndexData.GetOr(Key(type), -1);
}

int GiftStalls::GetGiftUnlockData(int id) const {
    return GiftUnlockData.GetOr(Key(id), 0);
}

std::vector<int> GiftStalls::GetGiftBuyData(int id) const {
    std::vector<int> bought;
    const std::string* text = GiftBuyData.Find(Key(id));
    if (text == nullptr || text->empty()) return bought;
    // "12,7,12" gives 12, 7 and 12: order and repeats are kept, and a part that is no number is
    // skipped with a warning.
    for (const std::string_view part : Split(*text, ',')) {
        if (const auto index = ParseInt(part)) {
            bought.push_back(*index);
        } else {
            Log::Warning("the items bought of gift {} hold \"{}\", which is no store index", id, part);
        }
    }
    return bought;
}

void GiftStalls::AddGiftBuyData(int id, int storeIndex) {
    const std::string* bought = GiftBuyData.Find(Key(id));
    // The first item is stored without a comma, so "3" followed by 5 becomes "3,5", the form
    // GetGiftBuyData splits.
    GiftBuyData.Set(Key(id), bought != nullptr ? *bought + "," + Key(storeIndex) : Key(storeIndex));
}

void GiftStalls::RemoveGiftBuyData(int id) {
    GiftBuyData.Mutable().erase(Key(id));
    GiftBuyData.Save();
}

void GiftStalls::CheckOfflineTime() {
    const DateTime today = DateTime::Today();
    // Last seen on the 10th and back on the 14th gives 4 days and 3 away. Visits on consecutive
    // days give 0, as does a clock set back.
    const int days = static_cast<int>((today - LastLoseFocusTime.Get().Date()).TotalDays());
    const int away = std::max(0, days - 1);
    if (OfflineDays.Get() < away) OfflineDays = away;
    LastLoseFocusTime = today;
}

}  // namespace zindora::player
