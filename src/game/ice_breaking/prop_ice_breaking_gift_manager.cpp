/*
 * Decides whether an offer appears before a level, which one it is, and what is remembered of it.
 * `TryPopGift` tests the level, the switch and the cooldowns, then asks `ChooseGift`; it either
 * opens the dialog with the callback or runs the callback itself. `ChooseGift` picks coins or
 * store by the player's money, takes the rows from `GetConfigs`, and filters and sorts them. The
 * counters in `DB::PropIceBreakingGift` tie it together: clearing levels and buying raise them,
 * and showing an offer resets those of the cooldown and the ladder.
 */
#include "game/ice_breaking/prop_ice_breaking_gift_manager.h"

#include <algorithm>
#include <set>

#include "data/design/data_cfg.h"
#include "data/design/small_consts.h"
#include "data/player/db.h"
#include "data/player/modules/prop_ice_breaking_gift.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/extend/date_time_extend.h"
#include "game/ice_breaking/prop_ice_breaking_gift_dialog.h"

namespace zindora::ice_breaking {
namespace {

/// A cooldown setting that switches the cooldown off, a limit that never upgrades, no bundle.
constexpr int kOff = -1;
/// The type of the coin offers' rows.
constexpr int kCoinType = -1;

}  // namespace

void PropIceBreakingGiftManager::Listen() {
    // The bus refuses a handler it holds already, so this may be asked again.
    DispatcherMgr::OnG("BuySuccessCallBack", this, &PropIceBreakingGiftManager::PaidGiftBuySuccess);
}

void PropIceBreakingGiftManager::AddPassLevelCount(int value) {
    auto& count = DB::PropIceBreakingGift->AfterShowPassLevelCount;
    count = count.Get() + value;
}

void PropIceBreakingGiftManager::CoinGiftBuySuccess() {
    auto& count = DB::PropIceBreakingGift->CoinGiftBuyCount;
    count = count.Get() + 1;
}

void PropIceBreakingGiftManager::PaidGiftBuySuccess(store::GiftType type) {
    if (type != store::GiftType::PropIceBreakingGift) return;
    // This counts purchases within the type stored in `PaidGiftType`; `ChooseGift` passes the two
    // to `GetConfigs` as a pair.
    auto& count = DB::PropIceBreakingGift->PaidGiftBuyCount;
    count = count.Get() + 1;
}

bool PropIceBreakingGiftManager::CooldownOver() {
    const auto& gift = *DB::PropIceBreakingGift;
    bool over = false;
    if (cf_propIceBreakingGift_const::PropIceBreakingGiftTimeCD != kOff) {
        const std::string last = gift.LastShowTime.Get();
        // An unreadable stamp reads as long ago, as an empty one does.
        const DateTime shown = DateTimeExtend::ParseFull(DateTime::MinValue(), last, true);
        // An empty stamp means that no offer has been shown yet. With a cooldown of 3600 seconds
        // and a stamp of 10:00:00, the answer turns true at 11:00:00.
        over = last.empty() ||
               DateTime::Now() >= shown.AddSeconds(cf_propIceBreakingGift_const::PropIceBreakingGiftTimeCD);
    }
    if (cf_propIceBreakingGift_const::PropIceBreakingGiftLevelCD != kOff) {
        const int passed = gift.AfterShowPassLevelCount.Get();
        // A true result of the time test is kept. With a level cooldown of 5, four cleared levels
        // are too few and five are enough; a negative count passes as well.
        over = over || passed < 0 || passed >= cf_propIceBreakingGift_const::PropIceBreakingGiftLevelCD;
    }
    return over;
}

std::vector<cfgPropIceBreakingGift> PropIceBreakingGiftManager::GetConfigs(int type, int count) {
    // A ladder that comes back to a type it has passed would climb for ever: it ends there.
    std::set<int> seen;
    // `insert` reports false for a type already in the set, which ends the climb.
    while (seen.insert(type).second) {
        std::vector<cfgPropIceBreakingGift> rows;
        for (const cfgPropIceBreakingGift& row : DataCfg::cfgPropIceBreakingGifts) {
            if (row.Type == type) rows.push_back(row);
        }
        if (rows.empty()) return {};
        // The first row speaks for its whole type: the limit and the upgrade of later rows are not
        // read.
        const cfgPropIceBreakingGift& first = rows.front();
        // With a limit of 2, a count of 0 or 1 stays on this type and a count of 2 moves on to
        // `TypeUpgrade`.
        if (first.BuyCountLimit == kOff || count < first.BuyCountLimit) return rows;
        if (first.TypeUpgrade <= 0) return {};
        type = first.TypeUpgrade;
        // The purchases belonged to the type just left, so the next one starts from none;
        // otherwise old purchases would use it up too.
        count = 0;
    }
    return {};
}

std::optional<cfbt_Stores> PropIceBreakingGiftManager::StoreRow(const cfgPropIceBreakingGift& row) {
    if (row.BundleId == kOff) return std::nullopt;
    for (const cfbt_Stores& store : DataCfg::cfbt_Storess) {
        if (store.index == row.BundleId) return store;
    }
    return std::nullopt;
}

std::optional<IceBreakingGiftInfo> PropIceBreakingGiftManager::ChooseGift() const {
    const auto& gift = *DB::PropIceBreakingGift;
    // The limit itself still counts as enough coins: with a limit of 900, 899 coins lead to the
    // store and 900 to a coin offer.
    const bool paid =
        DB::Bag->GetProp(PropID::Money) < cf_propIceBreakingGift_const::PropIceBreakingGiftCoinLimit;
    std::vector<cfgPropIceBreakingGift> rows =
        paid ? GetConfigs(gift.PaidGiftType.Get(), gift.PaidGiftBuyCount.Get())
             : GetConfigs(kCoinType, gift.CoinGiftBuyCount.Get());
    // Only props the player is short of are offered; a bundle the store does not sell cannot be.
    std::erase_if(rows, [paid](const cfgPropIceBreakingGift& row) {
        // A row stays while the player holds no more than `PropCount` of its prop: for a
        // `PropCount` of 2, holding 2 keeps it and holding 3 drops it.
        return row.PropCount < DB::Bag->GetProp(static_cast<PropID>(row.PropId)) || (paid && !StoreRow(row));
    });
    if (rows.empty()) return std::nullopt;
    // The highest priority comes first, and the stable sort lets rows of equal priority keep their
    // table order, so the earlier one is offered.
    std::stable_sort(rows.begin(), rows.end(),
                     [](const auto& a, const auto& b) { return a.Priority > b.Priority; });
    IceBreakingGiftInfo info;
    info.GiftType = paid ? IceBreakingGiftType::Paid : IceBreakingGiftType::Coin;
    info.IceBreakingGiftConfig = rows.front();
    // For a paid offer this is always filled, since rows without a store row were erased above.
    info.StoreConfig = StoreRow(rows.front());
    return info;
}

void PropIceBreakingGiftManager::TryPopGift(Callback<> closeCallback) {
    if (DB::User->Curlv.Get() < cf_propIceBreakingGift_const::PropIceBreakingGiftUnlockLevel ||
        cf_propIceBreakingGift_const::PropIceBreakingGiftIsOpen == 0 || !CooldownOver()) {
        closeCallback();
        return;
    }
    const std::optional<IceBreakingGiftInfo> info = ChooseGift();
    if (!info) {
        closeCallback();
        return;
    }
    PropIceBreakingGiftDialog::Create(*info, std::move(closeCallback));
    auto& gift = *DB::PropIceBreakingGift;
    // Both cooldowns start again from the showing, whether or not the player buys.
    gift.LastShowTime = DateTimeExtend::ToStringFull(DateTime::Now());
    gift.AfterShowPassLevelCount = 0;
    // `ChooseGift` may have climbed past the stored type without recording it. The new type is
    // stored only now that its offer is shown, with its purchases at 0.
    if (info->GiftType == IceBreakingGiftType::Paid &&
        info->IceBreakingGiftConfig.Type != gift.PaidGiftType.Get()) {
        gift.PaidGiftType = info->IceBreakingGiftConfig.Type;
        gift.PaidGiftBuyCount = 0;
    }
}

void PropIceBreakingGiftManager::PopGiftDialog(int propIceBreakId) {
    const auto& rows = DataCfg::cfgPropIceBreakingGifts;
    const auto found = std::ranges::find(rows, propIceBreakId, &cfgPropIceBreakingGift::Id);
    if (found == rows.end()) return;
    std::optional<cfbt_Stores> store = StoreRow(*found);
    // A paid view has nothing to sell without a store row, so a row with `BundleId` -1 opens
    // nothing.
    if (!store) return;
    PropIceBreakingGiftDialog::Create({IceBreakingGiftType::Paid, *found, std::move(store)}, nullptr);
}

}  // namespace zindora::ice_breaking
