/*
 * Chooses the packs for the home screen's slots, opens their pop-ups and records what was bought.
 * GetTriggerMain rebuilds buttonShowGifts and popGifts from the slot records in DB::GiftStalls;
 * while isShowPopGift is set it also fills free slots, and TryPopGift then clears that flag, so
 * the rebuild has to come first. Offers made by other screens skip the slots:
 * GetPopGiftImmediatelyCfg picks a pack and Show opens it. Both ways store a kind's last offered
 * position in GiftTypeIndexData. DealBuyGift looks a purchase up in buttonShowGifts and frees the
 * slot once the pack is complete.
 */
#include "game/gifts/gift_data_mgr.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <exception>
#include <utility>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/date_text.h"
#include "engine/core/format.h"
#include "engine/core/number_text.h"
#include "engine/core/random.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/string_extend.h"
#include "framework/language/countdown_text.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/tween/motion_module_extend.h"
#include "game/gifts/gift_pop.h"
#include "game/gifts/gift_prop_dialog.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::gifts {
namespace {

constexpr std::string_view kPauseTag = "GiftData";
/// How long the purchase's waiting layer stays at most, in seconds.
constexpr float kPurchaseWait = 30.0f;

/// How many home slots each kind may hold when the slots are filled; `Random` takes what is left.
struct SlotQuota {
    GiftTriggerType type;
    int quota;
};
// Earlier rows get first claim on the free slots. Quota 0 means no cap rather than no slots,
// because GetTriggerMain applies the cap only when it is above 0.
constexpr SlotQuota kSlotOrder[] = {{GiftTriggerType::Recall, 1},
                                    {GiftTriggerType::Cheap, 1},
                                    {GiftTriggerType::Expensive, 2},
                                    {GiftTriggerType::Random, 0}};

std::string Key(int number) {
    return std::to_string(number);
}

bool TimeLimited(const cfbt_Gift& cfg) {
    return cfg.continueTime != gift::GiftData::kUnlimited;
}

/// The walk of a kind's list from after `index` to its end, then from its start up to `index`.
std::vector<int> WalkFrom(int index, int count) {
    // With index 2 and count 5 the order is 3, 4, 0, 1, 2, so the last offered pack comes up again
    // only after the others. Index -1 gives the plain order 0 to 4.
    std::vector<int> order;
    order.reserve(static_cast<std::size_t>(std::max(count, 0)));
    for (int i = index + 1; i < count; ++i) order.push_back(i);
    for (int i = 0; i <= index && i < count; ++i) order.push_back(i);
    return order;
}

}  // namespace

bool GiftDataMgr::PaymentReady() {
    return store::IAPManager::I().isInitialized();
}

// ---- Lookups ---------------------------------------------------------------------------------

std::vector<int> GiftDataMgr::StoreIndexes(const cfbt_Gift& gift) {
    // Parts that are not numbers are dropped, so the size of this list decides whether a pack
    // counts as stepped, and positions in it become step numbers in DealBuyGift.
    std::vector<int> indexes;
    for (const std::string& part : StringExtend::ToStr(gift.storeIndex, ',')) {
        if (const std::optional<int> index = ParseInt(part)) indexes.push_back(*index);
    }
    return indexes;
}

std::optional<cfbt_Stores> GiftDataMgr::GetStoreCfgByIndex(int storeIndex) {
    for (const cfbt_Stores& row : DataCfg::cfbt_Storess) {
        if (row.index == storeIndex) return row;
    }
    return std::nullopt;
}

std::optional<cfbt_Stores> GiftDataMgr::GetStoreCfg(const cfbt_Gift& gift) {
    const std::vector<int> indexes = StoreIndexes(gift);
    if (indexes.empty()) return std::nullopt;
    return GetStoreCfgByIndex(indexes.front());
}

std::optional<cfbt_Gift> GiftDataMgr::GetGiftCfgById(int id) {
    for (const cfbt_Gift& row : DataCfg::cfbt_Gifts) {
        if (row.id == id) return row;
    }
    return std::nullopt;
}

std::vector<cfbt_Gift> GiftDataMgr::GiftsOf(int stalls, GiftTriggerType type) {
    std::vector<cfbt_Gift> gifts;
    for (const cfbt_GiftStalls& row : DataCfg::cfbt_GiftStallss) {
        if (row.stalls != stalls || row.triggerType != static_cast<int>(type)) continue;
        for (const int id : StringExtend::ToInt(row.giftIds, '|')) {
            // Ids without a gift row are left out, so the positions kept in GiftTypeIndexData
            // count the packs that were found, not the ids written in the row.
            if (std::optional<cfbt_Gift> gift = GetGiftCfgById(id)) gifts.push_back(std::move(*gift));
        }
        break;
    }
    return gifts;
}

std::optional<cfbt_Gift> GiftDataMgr::GetShowGiftInMainScene() const {
    if (buttonShowGifts.empty()) return std::nullopt;
    const int pick = Random::Game().Range(0, static_cast<int>(buttonShowGifts.size()));
    return buttonShowGifts[static_cast<std::size_t>(pick)];
}

// ---- Availability ----------------------------------------------------------------------------

bool GiftDataMgr::IsValidTime(const cfbt_Gift& cfg, const DateTime& now) {
    try {
        const std::vector<std::string> weekdays = StringExtend::ToStr(cfg.showWeek, '|');
        if (weekdays.empty()) throw Error("no weekdays");
        const std::vector<int> days = StringExtend::ToInt(cfg.showWeek, '|');
        // A first entry of -1 stands for every weekday; otherwise one of the entries must equal
        // today's WeekDay number.
        if (days.empty() || days.front() != -1) {
            const int today = static_cast<int>(now.WeekDay());
            if (std::find(days.begin(), days.end(), today) == days.end()) return false;
        }
        for (const std::string& window : StringExtend::ToStr(cfg.showTime, '|')) {
            const std::size_t dash = window.find('-');
            if (dash == std::string::npos) throw Error(Format("no end in the window \"{0}\"", window));
            // An unreadable start becomes the latest time and an unreadable end the earliest, so
            // such a window never holds, while the others still count. The end itself is already
            // outside the window.
            const DateTime start = ParseDateTime(window.substr(0, dash)).value_or(DateTime::MaxValue());
            const DateTime end = ParseDateTime(window.substr(dash + 1)).value_or(DateTime::MinValue());
            if (now >= start && now < end) return true;
        }
        return false;
    } catch (const std::exception& error) {
        Logs::Common().Error(" check giftCfg validTime erro:{0}", error.what());
        return false;
    }
}

// All conditions must hold, so an empty list passes. "1,30|6,3" asks for a top level of at least
// 30 and at least 3 offline days. Entries with fewer than two parts are skipped, but a non-number
// or an unknown kind rejects the pack.
bool GiftDataMgr::JudgeConfigCondition(std::string_view conditionStr, bool bIsRecord) {
    for (const std::string& item : StringExtend::ToStr(conditionStr, '|')) {
        const std::vector<std::string> parts = StringExtend::ToStr(item, ',');
        if (parts.size() < 2) continue;
        const std::optional<int> kind = ParseInt(parts[0]);
        const std::optional<int> value = ParseInt(parts[1]);
        if (!kind || !value) {
            Logs::Common().Error("gift condition does not read: {0}", item);
            return false;
        }
        switch (static_cast<GiftCondition>(*kind)) {
            case GiftCondition::Level:
                if (DB::User->Maxlv.Get() < *value) return false;
                break;
            case GiftCondition::LoginCountDay:
            case GiftCondition::LoginCount:
            case GiftCondition::BuyGiftId: break;
            case GiftCondition::NoConsumeTime:
                if (DB::Track->PlayDays.Get() < *value || DB::User->TotalConsume.Get() != 0.0f) return false;
                break;
            case GiftCondition::OfflineTime:
                // Recorded slots are exempt because TryPopGift sets OfflineDays back to 0 after
                // showing a recall pack; without the exemption that pack would lose its slot on
                // the next rebuild.
                if (!bIsRecord && DB::GiftStalls->OfflineDays.Get() < *value) return false;
                break;
            default: return false;
        }
    }
    return true;
}

bool GiftDataMgr::JudgeButtonGiftData(const cfbt_Gift& cfg, const std::optional<gift::GiftData>& data) {
    if (!data) return true;
    if (TimeLimited(cfg) && data->timer <= DateTime::Now()) return false;
    return !data->isBuy;
}

bool GiftDataMgr::JudgeImmediatelyGiftData(const cfbt_Gift& cfg, const gift::GiftData& data) {
    if (data.nPop == 0) return false;
    return !TimeLimited(cfg) || data.timer > DateTime::Now();
}

bool GiftDataMgr::JudgeIAPIsInitSuccessed(const cfbt_Gift& cfg) {
    const std::vector<int> indexes = StoreIndexes(cfg);
    // all_of answers true for an empty list, so a pack without store indexes has to be refused
    // here.
    if (indexes.empty()) return false;
    return std::all_of(indexes.begin(), indexes.end(), [](int index) {
        const std::optional<cfbt_Stores> row = GetStoreCfgByIndex(index);
        return row && !row->price.empty();
    });
}

bool GiftDataMgr::IsComplete(const cfbt_Gift& cfg) {
    const std::size_t items = StoreIndexes(cfg).size();
    if (items <= 1) return true;
    player::GiftStalls& stalls = *DB::GiftStalls;
    // An isUnlockAll pack collects the bought store indexes in whatever order they come, the other
    // sort keeps only a step number. With three items, three recorded purchases or step number 3
    // completes the pack.
    if (cfg.isUnlockAll) {
        return stalls.GetGiftBuyData(cfg.id).size() >= items;
    }
    return stalls.GetGiftUnlockData(cfg.id) >= static_cast<int>(items);
}

// ---- The home slots --------------------------------------------------------------------------

bool GiftDataMgr::Listed(int id) const {
    return std::any_of(buttonShowGifts.begin(), buttonShowGifts.end(),
                       [id](const cfbt_Gift& gift) { return gift.id == id; });
}

int GiftDataMgr::FreeSlot() {
    for (int slot = 0; slot < cf_const::showGiftButtonNum; ++slot) {
        // An id of 0 marks an empty slot, so no pack may use it.
        if (DB::GiftStalls->GetShowGiftButtonDataByIndex(slot) == 0) return slot;
    }
    return -1;
}

void GiftDataMgr::GetTriggerMain() {
    player::GiftStalls& stalls = *DB::GiftStalls;
    stalls.CheckOfflineTime();
    buttonShowGifts.clear();
    popGifts.clear();
    // Id and kind are cleared together: the quota count below reads each slot's kind, and one left
    // behind would use up quota for an empty slot.
    const auto freeSlot = [&stalls](int slot) {
        stalls.SetShowGiftButtonDataByIndex(slot, 0);
        stalls.SetShowGiftButtonTypeDataByIndex(slot, 0);
    };
    const int slots = cf_const::showGiftButtonNum;
    for (int slot = 0; slot < slots; ++slot) {
        const int id = stalls.GetShowGiftButtonDataByIndex(slot);
        if (id == 0) continue;
        const std::optional<cfbt_Gift> cfg = GetGiftCfgById(id);
        const std::optional<gift::GiftData> record = stalls.GetGiftDataById(id);
        // The end time is tested on the stored record, before FindAndRefresh is called, so a pack
        // whose time ran out gives up its slot here, as does one without a table row or a record.
        if (!cfg || !record || (TimeLimited(*cfg) && record->timer <= DateTime::Now())) {
            freeSlot(slot);
            continue;
        }
        const std::optional<gift::GiftData> data = stalls.FindAndRefresh(*cfg, false);
        if (JudgeConfigCondition(cfg->popConditions, true) &&
            static_cast<int>(buttonShowGifts.size()) < slots && JudgeButtonGiftData(*cfg, data)) {
            buttonShowGifts.push_back(*cfg);
            if (!data || data->nPop > 0) popGifts.push_back(*cfg);
        } else {
            freeSlot(slot);
        }
    }
    // Once the automatic pop-up is used up, a rebuild only restores, and freed slots stay empty
    // until the flag is set again.
    if (!isShowPopGift || static_cast<int>(buttonShowGifts.size()) >= slots) return;
    for (const SlotQuota& kind : kSlotOrder) {
        int room = slots - static_cast<int>(buttonShowGifts.size());
        if (room <= 0) break;
        if (kind.quota > 0) {
            // Slots already recorded count against the quota: with Expensive at 2 and one such
            // slot taken, left is 1, so one more is placed even if three slots are free.
            int left = kind.quota;
            for (int slot = 0; slot < slots; ++slot) {
                if (stalls.GetShowButtonTypeDataByIndex(slot) == static_cast<int>(kind.type)) --left;
            }
            if (left <= 0) continue;
            room = std::min(room, left);
        }
        RefreshButtonShowGiftCfgs(kind.type, room, kind.type == GiftTriggerType::Recall);
    }
    // Nothing can pop up yet and there is still room, so the Random packs go through
    // FindAndRefresh with true and get a second try, this time limited only by the free slots.
    // Packs already on a slot are left as they are.
    if (popGifts.empty() && FreeSlot() >= 0) {
        for (const cfbt_Gift& gift : GiftsOf(stalls.GetStalls(), GiftTriggerType::Random)) {
            if (!Listed(gift.id)) (void)stalls.FindAndRefresh(gift, true);
        }
        RefreshButtonShowGiftCfgs(GiftTriggerType::Random, slots, false);
    }
}

void GiftDataMgr::RefreshButtonShowGiftCfgs(GiftTriggerType type, int nShowCount, bool bIsNotLoop) {
    player::GiftStalls& stalls = *DB::GiftStalls;
    const std::vector<cfbt_Gift> gifts = GiftsOf(stalls.GetStalls(), type);
    const int count = static_cast<int>(gifts.size());
    int index = stalls.GetGiftTypeIndexData(static_cast<int>(type));
    // After the last pack the walk restarts: with 5 packs, index 4 becomes -1, and so does an
    // index beyond a list that has become shorter.
    if (bIsNotLoop || index < 0 || index >= count - 1) index = -1;
    const DateTime now = DateTime::Now();
    int placed = 0;
    for (const int i : WalkFrom(index, count)) {
        const cfbt_Gift& gift = gifts[static_cast<std::size_t>(i)];
        // The tests that only read go first, so FindAndRefresh is called just for packs that
        // passed them.
        if (Listed(gift.id) || !IsValidTime(gift, now) || !JudgeConfigCondition(gift.popConditions, false))
            continue;
        if (!JudgeButtonGiftData(gift, stalls.FindAndRefresh(gift, false))) continue;
        if (!CanAddButtonShowCfg(gift, type, i)) return;
        if (++placed >= nShowCount || FreeSlot() < 0) return;
    }
}

bool GiftDataMgr::CanAddButtonShowCfg(const cfbt_Gift& cfg, GiftTriggerType type, int index) {
    const int slot = FreeSlot();
    if (slot < 0) return false;
    player::GiftStalls& stalls = *DB::GiftStalls;
    if (const std::optional<gift::GiftData> record = stalls.GetGiftDataById(cfg.id)) {
        buttonShowGifts.push_back(cfg);
        if (record->nPop > 0) popGifts.push_back(cfg);
    } else {
        (void)stalls.AddGiftData(cfg);
        buttonShowGifts.push_back(cfg);
        popGifts.push_back(cfg);
    }
    stalls.SetShowGiftButtonDataByIndex(slot, cfg.id);
    stalls.SetShowGiftButtonTypeDataByIndex(slot, static_cast<int>(type));
    stalls.GiftTypeIndexData.Set(Key(static_cast<int>(type)), index);
    // A new placement starts a stepped pack from nothing; items or steps kept from an earlier run
    // could make it count as complete too early.
    if (cfg.isUnlockAll) {
        stalls.RemoveGiftBuyData(cfg.id);
    } else {
        stalls.GiftUnlockData.Set(Key(cfg.id), 0);
    }
    return true;
}

// ---- Showing ---------------------------------------------------------------------------------

bool GiftDataMgr::Show(const cfbt_Gift& cfg, Callback<bool> closed) {
    const std::optional<gift::GiftData> data = DB::GiftStalls->GetGiftDataById(cfg.id);
    if (!data) return false;
    if (StoreIndexes(cfg).size() > 1) {
        GiftPropDialog* dialog = GiftPropDialog::pop(cfg, *data);
        if (dialog == nullptr) return false;
        // The callback is handed over only once the dialog exists. After a false answer it never
        // runs, and the caller has to go on by itself, as TryPopGiftImmediately does.
        dialog->func_close = std::move(closed);
        return true;
    }
    const std::optional<cfbt_Stores> store = GetStoreCfg(cfg);
    if (!store) {
        Logs::Common().Error("gift data error, no find store cfg {0}", cfg.storeIndex);
        return false;
    }
    GiftPop* pop = GiftPop::pop(cfg, *data, *store);
    if (pop == nullptr) return false;
    pop->func_close = std::move(closed);
    return true;
}

bool GiftDataMgr::TryPopGift() {
    if (!isShowPopGift) return false;
    // Cleared before the lists are looked at, so a visit with nothing to show uses up its turn
    // too.
    isShowPopGift = false;
    if (buttonShowGifts.empty()) return false;
    cfbt_Gift chosen;
    if (!popGifts.empty()) {
        chosen = popGifts.front();
        popGifts.erase(popGifts.begin());
        DB::GiftStalls->SetGiftDataPop(chosen);
    } else {
        chosen = buttonShowGifts[static_cast<std::size_t>(
            Random::Game().Range(0, static_cast<int>(buttonShowGifts.size())))];
    }
    (void)Show(chosen, nullptr);
    const int stalls = DB::GiftStalls->GetStalls();
    bool recall = false;
    // The pack may have been placed while the player was on another tier, so the Recall lists of
    // all tiers are searched, past the configured maximum if the player's tier is higher.
    for (int tier = cf_const::giftStallsMin; tier <= std::max(cf_const::giftStallsMax, stalls) && !recall;
         ++tier) {
        for (const cfbt_Gift& gift : GiftsOf(tier, GiftTriggerType::Recall))
            recall = recall || gift.id == chosen.id;
    }
    if (recall) {
        LogEvent::I()
            .Track("Recall_Gift_Open")
            .Add("RecallTime", DB::GiftStalls->OfflineDays.Get())
            .Add("Level_ID", DB::User->Maxlv.Get() + 1)
            .Add("Gift_ID", chosen.id)
            .Send(false);
        // The event above reports OfflineDays, so the reset has to come after it.
        DB::GiftStalls->OfflineDays = 0;
    }
    return true;
}

// ---- Contextual offers -----------------------------------------------------------------------

std::optional<cfbt_Gift> GiftDataMgr::GetPopGiftImmediatelyCfg(GiftTriggerType type) {
    player::GiftStalls& stalls = *DB::GiftStalls;
    const std::vector<cfbt_Gift> gifts = GiftsOf(stalls.GetStalls(), type);
    const int count = static_cast<int>(gifts.size());
    int index = stalls.GetGiftTypeIndexData(static_cast<int>(type));
    if (index >= count - 1) index = -1;
    const DateTime now = DateTime::Now();
    for (const int i : WalkFrom(index, count)) {
        const cfbt_Gift& gift = gifts[static_cast<std::size_t>(i)];
        if (!JudgeIAPIsInitSuccessed(gift) || !IsValidTime(gift, now) ||
            !JudgeConfigCondition(gift.popConditions, false))
            continue;
        if (!stalls.GetGiftDataById(gift.id)) (void)stalls.AddGiftData(gift);
        const std::optional<gift::GiftData> data = stalls.FindAndRefresh(gift, false);
        if (!data || !JudgeImmediatelyGiftData(gift, *data)) continue;
        // Picking a pack already spends its turn: the pop and the position are recorded before
        // anything is on screen, so asking through GetGiftCfg costs as much as a real offer.
        stalls.SetGiftDataPop(gift);
        stalls.GiftTypeIndexData.Set(Key(static_cast<int>(type)), i);
        return gift;
    }
    return std::nullopt;
}

void GiftDataMgr::GetGiftCfg(GiftTriggerType type, std::optional<cfbt_Gift>& giftCfg,
                             std::optional<cfbt_Stores>& storeCfg) {
    giftCfg.reset();
    storeCfg.reset();
    if (!PaymentReady()) return;
    giftCfg = GetPopGiftImmediatelyCfg(type);
    if (!giftCfg) return;
    storeCfg = GetStoreCfg(*giftCfg);
    if (!storeCfg) Logs::Common().Error("gift data error, no find store cfg {0}", giftCfg->storeIndex);
}

bool GiftDataMgr::TryPopGiftImmediately(GiftTriggerType k_type, Callback<> callback, bool isPause) {
    const std::optional<cfbt_Gift> gift = PaymentReady() ? GetPopGiftImmediatelyCfg(k_type) : std::nullopt;
    if (!gift) {
        callback();
        return false;
    }
    if (k_type == GiftTriggerType::ImmeTrotting) LogEvent::HomeFrameOpen("RemoveAD", "Click");
    if (isPause) DispatcherMgr::Emit("GamePause", true, std::string(kPauseTag));
    // The lambda holds its own copy of callback, which leaves the outer one usable when Show
    // answers false. On closing, the pause ends before the callback runs.
    const bool shown = Show(*gift, Unowned([callback, isPause](bool /*isNoBuy*/) {
        if (isPause) DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
        callback();
    }));
    // A pack without its record or store row shows nothing; the caller must not wait for it.
    if (!shown) {
        if (isPause) DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
        callback();
    }
    return true;
}

// ---- Purchases -------------------------------------------------------------------------------

void GiftDataMgr::DealBuyGift(const cfbt_Stores& storeCfg) {
    player::GiftStalls& stalls = *DB::GiftStalls;
    for (const cfbt_Gift& gift : buttonShowGifts) {
        const std::vector<int> indexes = StoreIndexes(gift);
        const auto found = std::find(indexes.begin(), indexes.end(), storeCfg.index);
        if (found == indexes.end()) continue;
        const int position = static_cast<int>(found - indexes.begin());
        const int items = static_cast<int>(indexes.size());
        // Complete erases the pack from buttonShowGifts, which would leave the loop's reference
        // invalid, so the code goes on with a copy and returns without another loop step.
        const cfbt_Gift pack = gift;
        if (items <= 1) {
            Complete(pack);
            return;
        }
        if (pack.isUnlockAll) {
            stalls.AddGiftBuyData(pack.id, storeCfg.index);
        } else {
            // Step numbers count from 1: with store indexes 11, 12 and 13, buying 12 is position 1
            // and stores 2, and IsComplete waits for 3.
            stalls.GiftUnlockData.Set(Key(pack.id), position + 1);
        }
        if (IsComplete(pack)) Complete(pack);
        CheckUpStallsDirectly(storeCfg.usd);
        return;
    }
}

void GiftDataMgr::Complete(const cfbt_Gift& cfg) {
    player::GiftStalls& stalls = *DB::GiftStalls;
    stalls.SetGiftDataBuy(cfg);
    for (int slot = 0; slot < cf_const::showGiftButtonNum; ++slot) {
        if (stalls.GetShowGiftButtonDataByIndex(slot) != cfg.id) continue;
        stalls.SetShowGiftButtonDataByIndex(slot, 0);
        stalls.SetShowGiftButtonTypeDataByIndex(slot, 0);
    }
    const int id = cfg.id;
    std::erase_if(buttonShowGifts, [id](const cfbt_Gift& gift) { return gift.id == id; });
}

void GiftDataMgr::CheckUpStallsDirectly(float usd) {
    Logs::Common().Info("CheckUpStallsDirectly usd:{0}", usd);
    player::GiftStalls& stalls = *DB::GiftStalls;
    const int current = stalls.GetStalls();
    // Each row reads "price,tier" and the first that fits wins, so their order matters. With
    // "20,3|5,2", tier 1 and 9.99, the first row fails because 20 is not below 9.99, and the
    // second raises the tier to 2. The tier never goes down here.
    for (const std::string& row : StringExtend::ToStr(cf_const::giftStallsUpDirectly, '|')) {
        const std::vector<int> pair = StringExtend::ToInt(row, ',');
        if (pair.size() < 2) continue;
        if (static_cast<float>(pair[0]) < usd && pair[1] > current) {
            stalls.SetStalls(pair[1]);
            return;
        }
    }
}

bool GiftDataMgr::Buy(const cfbt_Stores& storeCfg) {
    const std::string product = store::StoresMgr::ProductId(storeCfg.id);
    LogEvent::I()
        .Track("Gift_Click")
        .Add("Commodity_ID", product)
        .Add("Type", "Activity")
        .CommonAttr(true)
        .Send();
    // The layer goes up before the payment service is asked, so a refusal has to take it down
    // again, or the player would be held behind it for up to 30 seconds.
    SceneMgr::OpenWaiting(kPurchaseWait, 0.0f);
    if (!store::IAPManager::I().Buy(storeCfg)) {
        SceneMgr::CloseWaiting();
        return false;
    }
    LogEvent::I().Track("Gift_Buy").Add("Commodity_ID", product).CommonAttr(true).Send();
    return true;
}

int GiftDataMgr::SecondsLeft(const DateTime& time, const DateTime& now) {
    // A remainder of 0.4 seconds rounds to 0, which CDTimer treats as over; 2.5 gives 2 and 3.5
    // gives 4.
    const double seconds = std::nearbyint((time - now).TotalSeconds());
    return seconds > 0.0 ? static_cast<int>(seconds) : 0;
}

std::string GiftDataMgr::CountdownText(int seconds) {
    return zindora::CountdownText(seconds);
}

Tween GiftDataMgr::CDTimer(Label& timerTxt, const DateTime& time, Callback<> action) {
    const int left = SecondsLeft(time, DateTime::Now());
    if (left == 0) {
        timerTxt.GetNode().SetActive(false);
        // This runs before CDTimer returns, so the caller has not stored its tween yet and must
        // cope with being closed in the middle of its own set-up.
        action();
        return {};
    }
    timerTxt.GetNode().SetActive(true);
    // The label may be destroyed before the countdown ends, so each step tests this Ref before
    // writing the text.
    Ref<Label> label(timerTxt);
    return MotionModuleExtend::DOCounter(timerTxt, left, 0, static_cast<float>(left),
                                         [label](int value) {
                                             if (label) label->SetText(CountdownText(value));
                                         })
        .OnComplete(std::move(action));
}

std::string GiftDataMgr::MoneyStrSale(std::string_view str, float sale) {
    // Everything before the first digit is kept as the prefix: "$4.99" with sale 2 splits into "$"
    // and 4.99 and becomes "$9.98". The cast matters because isdigit is undefined for negative
    // values, which the bytes of a sign such as the euro can be.
    std::size_t digit = 0;
    while (digit < str.size() && std::isdigit(static_cast<unsigned char>(str[digit])) == 0) ++digit;
    std::string_view prefix = str.substr(0, digit);
    std::string_view number = str.substr(digit);
    if (digit == str.size()) {
        prefix = {};
        number = str;
    }
    const std::optional<float> value = ParseFloat(number);
    if (!value) return std::string(prefix) + "0";
    return std::string(prefix) + Format("{0:F2}", *value * sale);
}

}  // namespace zindora::gifts
