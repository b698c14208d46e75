/*
 * Sells the pass from three places, an offer dialog, a banner and a store row, and hands out the
 * activation reward afterwards. Each buying path takes its offer from OfferRow, puts the waiting
 * overlay up and calls Buy; a false answer takes the overlay down at once. The banner also listens
 * for the purchase event and asks the manager for the success dialog. That dialog pauses the game
 * in Show and lets it go on in ClickReceive, so the two belong together.
 */
#include "game/passes/royal_pass_dialogs.h"

#include "data/design/cf_const.h"
#include "data/design/data_cfg.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/account/login_mgr.h"
#include "game/passes/royal_pass_activity_mgr.h"
#include "game/passes/royal_pass_http_mgr.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::passes {
namespace {

/// The store's sheet may take its time; the overlay goes by itself after this.
constexpr float kWaitingSeconds = 30.0f;
constexpr const char* kPlace = "PassBuyReward";

// Prefers the price text in the row and falls back on one made from the dollar amount, so a label
// can show a price while the buttons that test the text itself stay off.
std::string PriceOf(const cfbt_Stores& row) {
    return row.price.empty() ? store::StoresMgr::DollarPrice(row.usd) : row.price;
}

bool IsProp(int id) {
    return id == static_cast<int>(PropID::Hint) || id == static_cast<int>(PropID::Freeze) ||
           id == static_cast<int>(PropID::Back) || id == static_cast<int>(PropID::Refresh);
}

}  // namespace

void LogPassStep(std::string_view event, int grade, std::string_view where) {
    LogEvent::I().Track(event).Add("GradeNum", grade).Add("Type", where).Send();
}

ZINDORA_COMPONENT(RoyalPassActivityActivateDialog);
ZINDORA_COMPONENT(RoyalPassActivityBuySuccessRewardsDialog);
ZINDORA_COMPONENT(RoyalPassBanner);
ZINDORA_COMPONENT(RoyalPassActivityStoreItem);

void RoyalPassActivityActivateDialog::Declare(Declaration<RoyalPassActivityActivateDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("closeBtn", &RoyalPassActivityActivateDialog::closeBtn);
    declare.Field("buyBtn", &RoyalPassActivityActivateDialog::buyBtn);
    declare.Field("coinNumTex", &RoyalPassActivityActivateDialog::coinNumTex);
    declare.Field("propNumTex", &RoyalPassActivityActivateDialog::propNumTex);
    declare.Field("priceTex", &RoyalPassActivityActivateDialog::priceTex);
    declare.Field("medalImg", &RoyalPassActivityActivateDialog::medalImg);
    declare.Field("energyUpLimitText", &RoyalPassActivityActivateDialog::energyUpLimitText);
    declare.Field("rewardBoxImg", &RoyalPassActivityActivateDialog::rewardBoxImg);
    declare.Handler("ClickClose", &RoyalPassActivityActivateDialog::ClickClose);
    declare.Handler("ClickBuy", &RoyalPassActivityActivateDialog::ClickBuy);
}

void RoyalPassActivityActivateDialog::Created() {
    DialogBase::Created();
    I = this;
}

void RoyalPassActivityActivateDialog::Destroyed() {
    DialogBase::Destroyed();
    // Cleared only while it still points here, so that a dialog destroyed late does not wipe the
    // reference to a newer one.
    if (I == this) I = nullptr;
}

// Adds up both tracks, free and paid. A free cell {Money, 100} with paid cells {Money, 200} and
// {Hint, 2} gives x300 and x2. The totals restart from zero, so showing the dialog again does not
// count twice.
void RoyalPassActivityActivateDialog::Show() {
    coinNum = 0;
    propNum = 0;
    for (const cfgRoyalPassActivityReward& row : RoyalPassActivityMgr::I().GetActivityRewards()) {
        for (const IntGrid* reward : {&row.freeReward, &row.paidReward}) {
            for (const auto& cell : *reward) {
                // A cell is an id and then a count; a shorter one is skipped before its count is
                // read.
                if (cell.size() < 2) continue;
                if (cell[0] == static_cast<int>(PropID::Money)) coinNum += cell[1];
                if (IsProp(cell[0])) propNum += cell[1];
            }
        }
    }
    if (coinNumTex) coinNumTex->SetText(Format("x{0}", coinNum));
    if (propNumTex) propNumTex->SetText(Format("x{0}", propNum));
    RoyalPassActivityMgr::I().SetPaidRewardUI(medalImg.Get(), energyUpLimitText.Get(), rewardBoxImg.Get());
    // Kept for ClickBuy, which sells this very row. With no row the price label keeps its text and
    // the button buys nothing.
    storeCfg = RoyalPassActivityMgr::OfferRow(false);
    if (storeCfg && priceTex) priceTex->SetText(PriceOf(*storeCfg));
    Open_();
}

// The click is logged before the offer is checked, so it counts even when there is nothing to
// sell. After a true answer from Buy the overlay is left up.
void RoyalPassActivityActivateDialog::ClickBuy() {
    const int grade = RoyalPassActivityMgr::I().GetGrade();
    LogPassStep("Tovlar_Pass_Click", grade, "Activity");
    if (!storeCfg) return;
    SceneMgr::OpenWaiting(kWaitingSeconds, 0.0f);
    if (store::IAPManager::I().Buy(*storeCfg)) {
        LogPassStep("Tovlar_Pass_Buy", grade, "Activity");
    } else {
        SceneMgr::CloseWaiting();
    }
}

void RoyalPassActivityActivateDialog::ClickClose() {
    // The button's own flag guards against a second tap: the first call turns it off before
    // closing, and a later one returns here.
    if (closeBtn && !closeBtn->Interactable()) return;
    if (closeBtn) closeBtn->SetInteractable(false);
    Close_();
}

void RoyalPassActivityBuySuccessRewardsDialog::Declare(
    Declaration<RoyalPassActivityBuySuccessRewardsDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("medalImg", &RoyalPassActivityBuySuccessRewardsDialog::medalImg);
    declare.Field("energyUpLimitText", &RoyalPassActivityBuySuccessRewardsDialog::energyUpLimitText);
    declare.Field("rewardBoxImg", &RoyalPassActivityBuySuccessRewardsDialog::rewardBoxImg);
    declare.Field("receiveBtn", &RoyalPassActivityBuySuccessRewardsDialog::receiveBtn);
    declare.Handler("ClickReceive", &RoyalPassActivityBuySuccessRewardsDialog::ClickReceive);
}

void RoyalPassActivityBuySuccessRewardsDialog::Show(const IntGrid& reward) {
    // Copied because ClickReceive pays from it later, when the caller's grid may be gone.
    rewards = reward;
    DispatcherMgr::Emit("GamePause", true, std::string("Reward"));
    RoyalPassActivityMgr::I().SetPaidRewardUI(medalImg.Get(), energyUpLimitText.Get(), rewardBoxImg.Get(),
                                              &rewards);
    Open_();
}

void RoyalPassActivityBuySuccessRewardsDialog::ClickReceive() {
    // Turned off first, so that a second tap cannot add the medals again. In the loop below a row
    // {Medal, 5} adds five medals, and ids other than the medal and the energy cap are passed
    // over.
    if (receiveBtn) receiveBtn->SetInteractable(false);
    RoyalPassHttpMgr::I().SendTeamReward();
    for (const auto& row : rewards) {
        if (row.size() < 2) continue;
        if (row[0] == static_cast<int>(PropID::Medal)) DB::Bag->Modify(PropID::Medal, row[1], true, kPlace);
        // Raised already when the reward was handed out; raising again changes nothing.
        if (row[0] == static_cast<int>(PropID::EnergyRecoverUpLimit))
            DB::Bag->ModifyEnergyRecoverUpLimit(row[1]);
    }
    DispatcherMgr::Emit("GamePause", false, std::string("Reward"));
    // Moved to a local and captured by value, so the closing step has its own copy and does not
    // read the member. The caller's callback runs first, then Cost.
    Callback<> callback = std::move(receiveCallback);
    Close_(Unowned([callback]() mutable {
        callback();
        account::LoginMgr::I().Cost();
    }));
}

void RoyalPassBanner::Declare(Declaration<RoyalPassBanner>& declare) {
    declare.Field("textCurEnergyLimit", &RoyalPassBanner::textCurEnergyLimit);
    declare.Field("textNewEnergyLimit", &RoyalPassBanner::textNewEnergyLimit);
    declare.Field("textPrice", &RoyalPassBanner::textPrice);
    declare.Field("btnBuy", &RoyalPassBanner::btnBuy);
    declare.Handler("ClickBuy", &RoyalPassBanner::ClickBuy);
}

void RoyalPassBanner::Created() {
    DispatcherMgr::On("BuySuccessCallBack", Callback<store::GiftType>(this, &RoyalPassBanner::Bought));
}

void RoyalPassBanner::Destroyed() {
    // Names the same object and method as Created did, so that no listener is left pointing at a
    // destroyed banner.
    DispatcherMgr::Off("BuySuccessCallBack", Callback<store::GiftType>(this, &RoyalPassBanner::Bought));
}

void RoyalPassBanner::Start() {
    if (textCurEnergyLimit) textCurEnergyLimit->SetText(Format("{0}", cf_const::maxEnergyRecover));
    // The banner has no medal or box picture, so only the label for the new cap is handed over.
    RoyalPassActivityMgr::I().SetPaidRewardUI(nullptr, textNewEnergyLimit.Get(), nullptr);
    _storeCfg = RoyalPassActivityMgr::OfferRow(true);
    // Without a price text the label still shows the dollar price, but the button stays off.
    const bool priced = _storeCfg && !_storeCfg->price.empty();
    if (btnBuy) btnBuy->SetInteractable(priced);
    if (textPrice && _storeCfg) textPrice->SetText(PriceOf(*_storeCfg));
}

void RoyalPassBanner::ClickBuy() {
    if (!_storeCfg) return;
    if (btnBuy) btnBuy->SetInteractable(false);
    // ReEnable is handed to the overlay and also called below when Buy returns false. It only sets
    // a flag, so running it twice changes nothing.
    SceneMgr::OpenWaiting(kWaitingSeconds, 0.0f, Callback<>(this, &RoyalPassBanner::ReEnable));
    const int grade = RoyalPassActivityMgr::I().GetGrade();
    LogPassStep("Tovlar_Pass_Click", grade, "banner");
    if (store::IAPManager::I().Buy(*_storeCfg)) {
        LogPassStep("Tovlar_Pass_Buy", grade, "banner");
    } else {
        SceneMgr::CloseWaiting();
        ReEnable();
    }
}

void RoyalPassBanner::ReEnable() {
    if (btnBuy) btnBuy->SetInteractable(true);
}

void RoyalPassBanner::Bought(store::GiftType type) {
    // The event carries the gift type, and other types are none of the banner's business.
    if (type != store::GiftType::BattleToken) return;
    // Hide goes along as a callback and is not called here, so this method itself leaves the
    // banner on screen.
    RoyalPassActivityMgr::I().ShowBuySuccessRewardsDialog(Callback<>(this, &RoyalPassBanner::Hide));
    LogPassStep("Tovlar_Pass_Callback", DB::RoyalPassActivity->CurGrade.Get(), "Banner");
}

void RoyalPassBanner::Hide() {
    GetNode().SetActive(false);
}

void RoyalPassActivityStoreItem::Declare(Declaration<RoyalPassActivityStoreItem>& declare) {
    declare.Field("medalImg", &RoyalPassActivityStoreItem::medalImg);
    declare.Field("energyUpLimitText", &RoyalPassActivityStoreItem::energyUpLimitText);
    declare.Field("rewardBoxImg", &RoyalPassActivityStoreItem::rewardBoxImg);
    declare.Field("priceTex", &RoyalPassActivityStoreItem::priceTex);
    declare.Field("buyBtn", &RoyalPassActivityStoreItem::buyBtn);
    declare.Handler("ClickBuy", &RoyalPassActivityStoreItem::ClickBuy);
}

void RoyalPassActivityStoreItem::Init() {
    RoyalPassActivityMgr::I().SetPaidRewardUI(medalImg.Get(), energyUpLimitText.Get(), rewardBoxImg.Get());
    const auto row = RoyalPassActivityMgr::OfferRow(false);
    if (buyBtn) buyBtn->SetInteractable(row && !row->price.empty());
    if (priceTex && row) priceTex->SetText(PriceOf(*row));
}

void RoyalPassActivityStoreItem::ClickBuy() {
    // Read again at the tap, as Init keeps no row. With no offer the method ends before the
    // overlay goes up or a click is logged.
    const auto row = RoyalPassActivityMgr::OfferRow(false);
    if (!row) return;
    SceneMgr::OpenWaiting(kWaitingSeconds, 0.0f);
    LogPassStep("Tovlar_Pass_Click", RoyalPassActivityMgr::I().GetGrade(), "Shop");
    if (!store::IAPManager::I().Buy(*row)) SceneMgr::CloseWaiting();
}

}  // namespace zindora::passes
