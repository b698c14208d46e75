/*
 * Carries a purchase from the design table to the player's bag. Init sends the catalogue to the
 * payment service, whose answers come back to InitCallBack, which stores the price texts, and to
 * BuyCallBack, which settles one result. A success goes on to _deal, which picks the grant by
 * sType, and for goods to _reward, which parses them, applies the store multiple and hands them
 * out; a bus event with the row's gType follows. Prices live twice: _prices is the lasting copy,
 * and CopyPrices puts it into the rows. The design tables must be loaded before Init, which builds
 * the product list from them.
 */
#include "game/store/stores_mgr.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <utility>

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/design/store_rows.h"
#include "data/player/db.h"
#include "engine/core/assets.h"
#include "engine/core/date_text.h"
#include "engine/core/format.h"
#include "engine/core/log.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/dialogs/dialog_show.h"
#include "framework/extend/string_extend.h"
#include "framework/language/language_extend.h"
#include "framework/language/language_manager.h"
#include "framework/scenes/scene_mgr.h"
#include "game/account/login_mgr.h"
#include "game/ads/advertising_mgr.h"
#include "game/ads/global_ads.h"
#include "game/calendar/recharge_activity_mgr.h"
#include "game/gifts/gift_buttons_box.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/home/buy_prop_dialog.h"
#include "game/home/prop_not_enough_dialog.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/pig/pig_bank_data.h"
#include "game/pig/pig_dialogs.h"
#include "game/play/prop_control.h"
#include "game/rewards/global_rewards.h"
#include "game/rewards/reward_unify_dialog.h"
#include "game/store/iap_manager.h"
#include "game/store/store_pop_dialog.h"
#include "services/analytics/log_event.h"

namespace zindora::store {
namespace {

constexpr const char* kPigAnimDialog = "Templates/PigAnimDialog";
/// The product kind of a purchase the player keeps, such as the ad removal.
constexpr int kNonConsumable = 1;

// The rows come back as copies in catalogue order, so a caller that keeps them keeps the prices of
// that moment and has to query again after CopyPrices.
template <class Keep>
std::vector<cfbt_Stores> Select(Keep keep) {
    std::vector<cfbt_Stores> rows;
    for (const auto& row : DataCfg::cfbt_Storess) {
        if (keep(row)) rows.push_back(row);
    }
    return rows;
}

// A range check, so it holds only while the kinds from Stores to PropIceBreakingGift stay
// consecutive: 1 to 9 pass, 0 and 10 do not. A kind added after the last one needs the upper bound
// moved too.
bool IsKnownSpot(int sType) {
    return sType >= static_cast<int>(BuySpotType::Stores) &&
           sType <= static_cast<int>(BuySpotType::PropIceBreakingGift);
}

}  // namespace

StoresMgr::StoresMgr() {
    storeMultipleCtrl.buyPlace = BuyPlace::BuyProp;
    // Every load of the catalogue brings back its shipped prices; the service's go in again.
    DataCfg::storesLoaded = [] {
        // The hook sits in DataCfg, not in this object, so a table load may find no manager alive.
        if (Exists()) I().CopyPrices();
    };
}

std::vector<cfbt_Stores> StoresMgr::GetCfgs(BuySpotType type) {
    return Select([type](const cfbt_Stores& row) { return row.sType == static_cast<int>(type); });
}

std::vector<cfbt_Stores> StoresMgr::GetCfgs(BuySpotType bType, GiftType gType) {
    return Select([bType, gType](const cfbt_Stores& row) {
        return row.sType == static_cast<int>(bType) && row.gType == static_cast<int>(gType);
    });
}

std::vector<cfbt_Stores> StoresMgr::GetCfgsByTypeAndPropID(BuySpotType type, PropID propId) {
    return Select([type, propId](const cfbt_Stores& row) {
        return row.sType == static_cast<int>(type) && row.gType == static_cast<int>(propId);
    });
}

// The result points into the catalogue itself, so it must not be kept across a reload of the
// table. If two rows share a product id, the first one wins.
const cfbt_Stores* StoresMgr::GetStoreInfoByProductID(std::string_view productID) {
    for (const auto& row : DataCfg::cfbt_Storess) {
        if (ProductId(row.id) == productID) return &row;
    }
    return nullptr;
}

std::string StoresMgr::ProductId(std::string_view id) {
    return IAPManager::GoogleProductId(id);
}

std::string StoresMgr::DollarPrice(float usd) {
    return Format("${0}", usd);
}

std::string StoresMgr::Title(const cfbt_Stores& row) {
    if (row.title.empty()) return row.name;
    const LanguageData* entry = LanguageManager::Instance().GetLanguageDataByKey(row.title);
    return entry != nullptr ? LanguageExtend::TextOf(*entry, {}) : row.name;
}

bool StoresMgr::AdFree() const {
    return DB::User->AdFree.Get();
}

void StoresMgr::SetAdFree(bool value) {
    DB::User->AdFree = value;
}

bool StoresMgr::PayingUsers() const {
    return DB::User->IsPayingUsers.Get();
}

void StoresMgr::SetPayingUsers(bool value) {
    DB::User->IsPayingUsers = value;
}

void StoresMgr::Init() {
    // The play scene's prop buttons reach the store's dialogs through this door.
    PropControl::SetStoreDoor({
        .isReady = [] { return IAPManager::I().isInitialized(); },
        .buyProp =
            [](PropID kind, REWARD_PLACE place, Callback<> watched, Callback<> closed) {
                auto& dialog = SceneMgr::AddTopNode<home::BuyPropDialog>(home::BuyPropDialog::kTemplate);
                dialog.func_callback_adv = std::move(watched);
                dialog.func_callback_close = Unowned([closed = std::move(closed)](bool) { closed(); });
                dialog.Show(kind, place, true, true);
            },
        .propNotEnough =
            [](PropID kind) {
                SceneMgr::AddTopNode<home::PropNotEnoughDialog>(home::PropNotEnoughDialog::kTemplate)
                    .Show(kind, true, true);
            },
        .popGift =
            [](int giftTriggerType) {
                // The play scene passes the trigger as a plain number, which has to be a
                // GiftTriggerType value: 6 arrives as HintProp.
                gifts::GiftDataMgr::ins().TryPopGiftImmediately(static_cast<GiftTriggerType>(giftTriggerType),
                                                                nullptr, true);
            },
    });
    std::vector<IAPManager::Product> products;
    // The service receives the row's whole id, while its answers are matched by ProductId, the
    // part before the first "|".
    for (const auto& row : DataCfg::cfbt_Storess) products.push_back({row.id, row.productType});
    IAPManager::I().Init(
        products,
        [](bool isSuc, const std::vector<std::string>& ids, const std::string& err) {
            if (Exists()) I().InitCallBack(isSuc, ids, err);
        },
        [](bool isSuc, const std::string& id, const std::string& transaction, const std::string& err) {
            if (Exists()) I().BuyCallBack(isSuc, id, transaction, err);
        });
}

void StoresMgr::InitCallBack(bool isSuc, const std::vector<std::string>& productIDs, const std::string& err) {
    if (!isSuc) {
        Log::Error("IAP 初始化错误: {}", err);
        return;
    }
    for (const auto& id : productIDs) {
        // An id without a row, without a record or with an empty price is skipped, so the price
        // already known for it stays.
        if (GetStoreInfoByProductID(id) == nullptr) continue;
        const ProductRecord* record = IAPManager::I().GetProduct(id);
        if (record == nullptr || record->price.empty()) continue;
        _prices[id] = record->price;
    }
    // The rows are filled before the event goes out, so that listeners who redraw on it read the
    // new prices.
    CopyPrices();
    DispatcherMgr::Emit("IAPInitFinishedCallBack");
}

void StoresMgr::CopyPrices() {
    for (auto& row : DataCfg::cfbt_Storess) {
        const auto found = _prices.find(ProductId(row.id));
        if (found != _prices.end()) row.price = found->second;
    }
}

void StoresMgr::BuyCallBack(bool isSuc, const std::string& productId, const std::string& transactionID,
                            const std::string& err) {
    // Both waiting screens go first, on success and failure alike; otherwise the early return for
    // an unknown product would leave them up.
    SceneMgr::CloseWaiting();
    ads::AdvertisingMgr::I().DisableWaiting();
    const cfbt_Stores* found = GetStoreInfoByProductID(productId);
    if (found == nullptr) {
        Log::Error("IAP PRODUCTID:{} no find", productId);
        return;
    }
    // A copy: a grant may reload the tables.
    const cfbt_Stores row = *found;
    std::string event;
    if (isSuc) {
        // The level of the first purchase is written only when the player turns into a paying one,
        // so later purchases leave it as it is.
        if (!PayingUsers()) {
            SetPayingUsers(true);
            DB::User->FirstConsumeLv = DB::User->Maxlv.Get();
        }
        // The index must still be recorded here: it is taken off at the end of this method, after
        // a success or a failure.
        if (DB::GiftStalls->IsRecordStoreIndex(row.index)) {
            DB::User->TotalConsume = DB::User->TotalConsume.Get() + row.usd;
            DB::GiftStalls->AddBuyCount();
        }
        // A non-consumable that the service does not hold is left out of the top-up activity.
        if (row.productType != kNonConsumable || IAPManager::I().GetProduct(ProductId(row.id)) != nullptr)
            calendar::RechargeActivityMgr::I().AddRechargeValue(row.usd);
        _deal(transactionID, row);
        event = "BuySuccessCallBack";
    } else {
        Log::Error("IAP buy error: {}", err);
        event = "BuyFailCallBack";
    }
    DispatcherMgr::Emit(event, static_cast<GiftType>(row.gType));
    DB::GiftStalls->RemoveStoreIndex(row.index);
}

// Grants by kind first and does the bookkeeping after. The transaction id decides how much is
// booked: with an empty one the goods are granted but nothing is counted, with a blank one only
// the count and the date change, and with a real one the money and the analytics follow too.
void StoresMgr::_deal(const std::string& transactionID, const cfbt_Stores& row) {
    auto& bag = *DB::Bag;
    // Read before any grant, so the report tells what the player held when buying rather than what
    // the purchase added.
    const int money = bag.GetProp(PropID::Money);
    const int hint = bag.GetProp(PropID::Hint);
    const int freeze = bag.GetProp(PropID::Freeze);
    const int back = bag.GetProp(PropID::Back);
    const int refresh = bag.GetProp(PropID::Refresh);
    if (!IsKnownSpot(row.sType)) {
        Log::Error("pay error: type no find!");
        return;
    }
    bool doubled = false;
    // The goods as the row sells them: a promotion's doubling shows in "Commodity_State", not here.
    std::string commodityItem = row.item;
    switch (static_cast<BuySpotType>(row.sType)) {
        case BuySpotType::Pig:
            // The bank pays what it holds now and is emptied with it, whatever screen is open.
            commodityItem = Format("0|{0}", pig::PigBankData::instance().TakeGold());
            _reward(row, commodityItem, doubled);
            break;
        case BuySpotType::GiftPop:
            gifts::GiftDataMgr::ins().DealBuyGift(row);
            _reward(row, row.item, doubled);
            break;
        // No goods are handed out for this kind, yet the purchase is still counted and reported
        // below.
        case BuySpotType::Subscription: break;
        // The passes take their paid state here; their rewards come through their own dialogs, which
        // the purchase's event opens.
        case BuySpotType::BattleToken: passes::RoyalPassActivityMgr::I().PaidSuccess(); break;
        case BuySpotType::ShortBattlePass: passes::ShortBattlePassMgr::I().PaidSuccess(); break;
        default: _reward(row, row.item, doubled); break;
    }
    if (transactionID.empty()) return;
    DB::Track->BuyNum = DB::Track->BuyNum.Get() + 1;
    const DateTime today = DateTime::Today();
    const auto last = ParseDateTime(DB::Track->BuyInterval.Get());
    // The last date has to be read before BuyInterval is overwritten. Bought on the 3rd and again
    // on the 5th gives 2; a first purchase or an unreadable date gives 0, and a clock set back is
    // held at 0 instead of going negative.
    const DateTime lastDay = last ? last->Date() : today;
    const int repeatTime = std::max(0, (today - lastDay).Days());
    DB::Track->BuyInterval = FormatDateTime(today, "G");
    if (std::all_of(transactionID.begin(), transactionID.end(),
                    [](char c) { return std::isspace(static_cast<unsigned char>(c)) != 0; }))
        return;
    DB::Track->PayTotalMoney = DB::Track->PayTotalMoney.Get() + row.usd;
    LogEvent::Facebook_AdAndIapValueReport(row.usd);
    LogEvent::Firebase_Purchase(row.usd);
    LogEvent::I()
        .Track("Shoping_Commodity_Reward")
        .Add("Commodity_ID", ProductId(row.id))
        .Add("Commodity_State", doubled ? "Doubled" : "Normal")
        .Add("BuyNum", DB::Track->BuyNum.Get())
        .Add("RepeatTime", repeatTime)
        .Add("CommodityItem", commodityItem)
        .Add("Dill_ID", transactionID)
        .Add("Current_Money", money)
        .Add("Current_Hint", hint)
        .Add("Current_Frozen", freeze)
        .Add("Current_Back", back)
        .Add("Current_Refresh", refresh)
        .CommonAttr(true)
        .Send(true);
    LogEvent::I().Track("").Add("PayNum", 1).Add("PayMoney", row.usd).UserAdd();
    LogEvent::AF_Purchase(row.id, row.usd);
}

void StoresMgr::_reward(const cfbt_Stores& row, const std::string& items, bool& doubled) {
    int vipMultiple = 0;
    doubled = false;
    // Both conditions are needed: the purchase came from a store offer and the row still has a
    // doubled purchase left. Using it up takes one off the row's count and puts buyPlace back to
    // BuyProp, so the next purchase is not taken for a store one unless an offer says so again.
    if (storeMultipleCtrl.IsInStore() && storeMultipleCtrl.HasBuyCount(row)) {
        vipMultiple = cf_const::storeMultiple;
        doubled = true;
        storeMultipleCtrl.DealBuyCount(row.index);
        storeMultipleCtrl.buyPlace = BuyPlace::BuyProp;
    }
    IntGrid table;
    try {
        // Splits the text into rows of two numbers, the prop and its count.
        table = StringExtend::ToInt(items, 2, ',', '|');
    } catch (const std::exception& error) {
        Log::Error("the store row {} grants no reward list: {}", row.index, error.what());
        return;
    }
    bool hasAdFree = false;
    for (auto& reward : table) {
        if (reward[0] == static_cast<int>(PropID::AdFree)) {
            hasAdFree = true;
        } else {
            // The multiple is what comes on top of the row's own count: with a multiple of 1, 100
            // becomes 200, and with 0 it stays 100. The ad removal is skipped because it is a
            // flag, not an amount.
            reward[1] *= vipMultiple + 1;
        }
    }
    // Read before the grant, which sets the flag itself.
    const bool wasAdFree = AdFree();
    if (static_cast<BuySpotType>(row.sType) == BuySpotType::Pig) {
        const int count = table.empty() ? 0 : table[0][1];
        // The bag is credited before anything is shown, so the coins do not depend on the
        // animation. The old amount goes to the dialog, or to ModifyShow when its template is
        // absent, to show the change from there.
        const int old = DB::Bag->Modify(PropID::Money, count, false, "Pig");
        if (Assets::Get().Locate(std::string(kPigAnimDialog) + ".xml")) {
            SceneMgr::AddTopNode<pig::PigAnimDialog>(kPigAnimDialog).Show(old, count);
        } else {
            DB::Bag->ModifyShow(PropID::Money, old, count);
        }
    } else {
        const std::string sign = EnumName(static_cast<BuySpotType>(row.sType));
        const bool isAds = static_cast<GiftType>(row.gType) == GiftType::Ads;
        auto& dialog = Global::CreateReward(table, RewardType::None, REWARD_PLACE::None, sign, isAds);
        // The row is captured by value: the reference leads to a local copy in BuyCallBack, which
        // may be gone by the time the dialog completes.
        dialog.SetComplete(Unowned([row](bool) {
            account::LoginMgr::I().Cost();
            if (static_cast<BuySpotType>(row.sType) == BuySpotType::GiftPop)
                gifts::GiftButtonsBox::BuyCallBack(row);
        }));
    }
    // The first removal alone is logged; a player who was already ad-free gets no second event.
    if (hasAdFree && !wasAdFree) {
        SetAdFree(true);
        LogEvent::I().Track("af_NoADS").Add("NoADS", "").SendAF();
    }
}

void StoresMgr::PopStoreDialog(GiftTriggerType type, bool isPause, bool isHideBanner) {
    if (isPause) DispatcherMgr::Emit("GamePause", true, std::string("Store"));
    const int buyNum = DB::Track->BuyNum.Get();
    if (isHideBanner) Global::HideBanner();
    auto& dialog = SceneMgr::AddTopNode<DialogShow>(StoreDialog::kPopTemplate);
    // The purchase count is captured at opening and compared at closing: 3 then 4 means something
    // was bought, so no gift is offered. A grant without a transaction id does not raise the count
    // and so does not hold the gift back. Banner and pause are undone before the gift is tried,
    // which receives isPause for its own use.
    dialog.func_callback_close = Unowned([type, isPause, isHideBanner, buyNum] {
        if (isHideBanner) Global::ShowBanner();
        if (isPause) DispatcherMgr::Emit("GamePause", false, std::string("Store"));
        // No counted purchase while the store was open: a gift pack is offered at once.
        if (DB::Track->BuyNum.Get() == buyNum)
            gifts::GiftDataMgr::ins().TryPopGiftImmediately(type, nullptr, isPause);
    });
}

}  // namespace zindora::store

namespace zindora::Global {

store::StoresMgr& pStores() {
    return store::StoresMgr::I();
}

}  // namespace zindora::Global
