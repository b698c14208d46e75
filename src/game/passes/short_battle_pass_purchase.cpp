/*
 * Sells the paid track from a dialog and from a banner, and shows the package once it is bought.
 * Both sellers take a store row while being set up, show its price and pass the same row to
 * IAPManager behind a waiting screen. The banner learns of a finished purchase from the
 * BuySuccessCallBack event and asks ShortBattlePassMgr for the package dialog. By then the package
 * is already cleared from the record, so that dialog works from the rewards it was given, and its
 * receive button runs the callback that hides the banner.
 */
#include "game/passes/short_battle_pass_purchase.h"

#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/account/login_mgr.h"
#include "game/passes/short_battle_pass_mgr.h"
#include "game/rewards/ordinary_reward_item.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::passes {
namespace {

constexpr float kWaitingSeconds = 30.0f;

void SendPassEvent(const char* name, const char* type) {
    LogEvent::I()
        .Track(name)
        .Add("GradeNum", DB::ShortBattlePass->Data.Get().Grade)
        .Add("Type", type)
        .CommonAttr(true)
        .Send();
}

// With true, any gift type sold at this spot will do; with false, only the pass's own. The store's
// order decides which row comes first.
std::optional<cfbt_Stores> FirstRow(bool anyGift) {
    const auto rows = anyGift ? store::StoresMgr::GetCfgs(store::BuySpotType::ShortBattlePass)
                              : store::StoresMgr::GetCfgs(store::BuySpotType::ShortBattlePass,
                                                          store::GiftType::ShortBattlePass);
    if (rows.empty()) return std::nullopt;
    return rows.front();
}

}  // namespace

// The row's own price text wins; the dollar amount stands in only when that text is empty.
std::string ShortPassPriceText(const cfbt_Stores& row) {
    return row.price.empty() ? store::StoresMgr::DollarPrice(row.usd) : row.price;
}

ZINDORA_COMPONENT(ShortBattlePassActivateDialog);
ZINDORA_COMPONENT(ShortBattlePassBanner);
ZINDORA_COMPONENT(ShortBattlePassBuySuccessRewardsDialog);
ZINDORA_COMPONENT(ShortBattlePassStoreItem);

void ShortBattlePassActivateDialog::Declare(Declaration<ShortBattlePassActivateDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("closeButton", &ShortBattlePassActivateDialog::closeButton);
    declare.Field("buyButton", &ShortBattlePassActivateDialog::buyButton);
    declare.Field("priceTex", &ShortBattlePassActivateDialog::priceTex);
    declare.Handler("ClickBuy", &ShortBattlePassActivateDialog::ClickBuy);
    declare.Handler("ClickClose", &ShortBattlePassActivateDialog::ClickClose);
}

// Without a store row the label keeps the text it came with, and ClickBuy stops after logging the
// click.
ShortBattlePassActivateDialog& ShortBattlePassActivateDialog::Create() {
    auto& dialog = SceneMgr::AddTopNode<ShortBattlePassActivateDialog>(kTemplate);
    dialog._storeConfig = FirstRow(false);
    if (dialog._storeConfig && dialog.priceTex)
        dialog.priceTex->SetText(ShortPassPriceText(*dialog._storeConfig));
    dialog.Open_();
    return dialog;
}

void ShortBattlePassActivateDialog::ClickBuy() {
    SendPassEvent("Liitle_Tovlar_Pass_Click", "Activity");
    if (!_storeConfig) return;
    SceneMgr::OpenWaiting(kWaitingSeconds, 0.0f);
    // When Buy returns false the waiting screen is closed at once and no buy event is sent;
    // otherwise the screen is left up.
    if (!store::IAPManager::I().Buy(*_storeConfig)) {
        SceneMgr::CloseWaiting();
        return;
    }
    SendPassEvent("Little_Tovlar_Pass_Buy", "Activity");
}

void ShortBattlePassActivateDialog::ClickClose() {
    // Turned off first, so that a second click cannot start the closing again.
    if (closeButton) closeButton->SetInteractable(false);
    // The closure owns the callback and does not refer to the dialog, so it can run after the
    // dialog is gone.
    Close_(Unowned([callback = CloseCallback.Take()]() mutable { callback(); }));
}

void ShortBattlePassBanner::Declare(Declaration<ShortBattlePassBanner>& declare) {
    declare.Field("priceTex", &ShortBattlePassBanner::priceTex);
    declare.Field("buyButton", &ShortBattlePassBanner::buyButton);
    declare.Handler("ClickBuy", &ShortBattlePassBanner::ClickBuy);
}

void ShortBattlePassBanner::Created() {
    DispatcherMgr::On("BuySuccessCallBack",
                      Callback<store::GiftType>(this, &ShortBattlePassBanner::BuySuccess));
}

// Names the same object and method as Created did; a subscription left behind would lead to a
// destroyed banner.
void ShortBattlePassBanner::Destroyed() {
    DispatcherMgr::Off("BuySuccessCallBack",
                       Callback<store::GiftType>(this, &ShortBattlePassBanner::BuySuccess));
}

void ShortBattlePassBanner::Start() {
    _storeConfig = FirstRow(true);
    if (_storeConfig && priceTex) priceTex->SetText(ShortPassPriceText(*_storeConfig));
}

void ShortBattlePassBanner::ClickBuy() {
    if (!_storeConfig) return;
    if (buyButton) buyButton->SetInteractable(false);
    // The button was turned off just before, and WaitingEnded is what turns it on again when the
    // waiting screen runs out.
    SceneMgr::OpenWaiting(kWaitingSeconds, 0.0f, {this, &ShortBattlePassBanner::WaitingEnded});
    SendPassEvent("Liitle_Tovlar_Pass_Click", "banner");
    if (store::IAPManager::I().Buy(*_storeConfig)) {
        SendPassEvent("Little_Tovlar_Pass_Buy", "banner");
        return;
    }
    SceneMgr::CloseWaiting();
    // Turns the button back on directly after a refused buy; should the waiting screen call it
    // too, the second call changes nothing.
    WaitingEnded();
}

void ShortBattlePassBanner::WaitingEnded() {
    if (buyButton) buyButton->SetInteractable(true);
}

// The event also carries other gift types, which are ignored. A package is found only if
// PaidSuccess has set its flag before the event arrives; otherwise no dialog opens and the banner
// stays.
void ShortBattlePassBanner::BuySuccess(store::GiftType type) {
    if (type != store::GiftType::ShortBattlePass) return;
    ShortBattlePassMgr::I().ShowBuySuccessRewardsDialog({this, &ShortBattlePassBanner::Taken});
    SendPassEvent("Little_Tovlar_Pass_Callback", "Banner");
}

void ShortBattlePassBanner::Taken() {
    GetNode().SetActive(false);
}

void ShortBattlePassBuySuccessRewardsDialog::Declare(
    Declaration<ShortBattlePassBuySuccessRewardsDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("receiveButton", &ShortBattlePassBuySuccessRewardsDialog::receiveButton);
    declare.Field("items", &ShortBattlePassBuySuccessRewardsDialog::items);
    declare.Handler("ClickReceive", &ShortBattlePassBuySuccessRewardsDialog::ClickReceive);
}

// The template's cells are filled in order and spare ones hidden: three rewards on four cells hide
// the fourth. A reward row with fewer than two numbers hides its cell as well.
ShortBattlePassBuySuccessRewardsDialog& ShortBattlePassBuySuccessRewardsDialog::Create(
    const IntGrid& rewards) {
    auto& dialog = SceneMgr::AddTopNode<ShortBattlePassBuySuccessRewardsDialog>(kTemplate);
    dialog._rewards = rewards;
    for (std::size_t i = 0; i < dialog.items.size(); ++i) {
        rewards::OrdinaryRewardItem* cell = dialog.items[i].Get();
        if (cell == nullptr) continue;
        const bool shown = i < rewards.size() && rewards[i].size() >= 2;
        cell->GetNode().SetActive(shown);
        if (shown) cell->Init(rewards[i][0], rewards[i][1]);
    }
    DispatcherMgr::Emit("GamePause", true, std::string(kPauseTag));
    dialog.Open_();
    return dialog;
}

void ShortBattlePassBuySuccessRewardsDialog::ClickReceive() {
    if (receiveButton) receiveButton->SetInteractable(false);
    ShortBattlePassMgr::I().SendTeamReward();
    for (const auto& row : _rewards) {
        // The size is tested before row[1] is read, so a short row is passed over.
        if (row.size() >= 2 && row[0] == static_cast<int>(PropID::EnergyRecoverUpLimit))
            DB::Bag->ModifyEnergyRecoverUpLimit(row[1]);
    }
    // Carries the same tag as the pause sent in Create, so the two belong together.
    DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
    // The caller's callback runs before Cost, and both wait until the dialog has closed.
    Close_(Unowned([callback = ReceivedCallback.Take()]() mutable {
        callback();
        account::LoginMgr::I().Cost();
    }));
}

void ShortBattlePassStoreItem::Declare(Declaration<ShortBattlePassStoreItem>& /*declare*/) {}

}  // namespace zindora::passes
