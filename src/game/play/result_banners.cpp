/*
 * Runs two purchase banners, one for removing ads and one for a gift. Each keeps the store row it
 * is selling, shows its price and goods, and on a tap starts the purchase through StartPurchase.
 * The outcome comes back separately as the BuySuccessCallBack event, which both listen to from
 * Created to Destroyed and answer by hiding. For the ad banner, JudgeShow must run before Show,
 * because it picks the row that Show and ClickBuy use.
 */
#include "game/play/result_banners.h"

#include <exception>
#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/scene/template_library.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/grid_layout_center.h"
#include "framework/ui/m_button.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/gifts/gift_pop.h"
#include "game/rewards/global_rewards.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora {
namespace {

constexpr float kPurchaseWait = 30.0f;
/// The grid takes three goods a row for exactly five, so that they stand three over two.
constexpr int kFiveGoods = 5;

// The price text on the row wins; an empty one falls back to the dollar amount.
std::string PriceText(const cfbt_Stores& row) {
    return row.price.empty() ? store::StoresMgr::DollarPrice(row.usd) : row.price;
}

/// Opens the purchase of a row behind the spinner; the spinner goes at once when it cannot start.
void StartPurchase(const cfbt_Stores& row) {
    // Opened before Buy is called, so that a refusal has a spinner to close.
    SceneMgr::OpenWaiting(kPurchaseWait, 0.0f);
    if (!store::IAPManager::I().Buy(row)) SceneMgr::CloseWaiting();
}

}  // namespace

ZINDORA_COMPONENT(NoAdsBanner);
ZINDORA_COMPONENT(GiftBanner);

void NoAdsBanner::Declare(Declaration<NoAdsBanner>& declare) {
    declare.Field("noAdsBannerObj", &NoAdsBanner::noAdsBannerObj);
    declare.Field("noAdsGoldTex", &NoAdsBanner::noAdsGoldTex);
    declare.Field("noAdsPriceTex", &NoAdsBanner::noAdsPriceTex);
    declare.Handler("ClickBuy", &NoAdsBanner::ClickBuy);
}

void NoAdsBanner::Created() {
    DispatcherMgr::On("BuySuccessCallBack", Callback<store::GiftType>(this, &NoAdsBanner::BuySucc_));
}

void NoAdsBanner::Destroyed() {
    // Off is given a callback built from the same object and method as in Created, which is what
    // identifies the one to remove.
    DispatcherMgr::Off("BuySuccessCallBack", Callback<store::GiftType>(this, &NoAdsBanner::BuySucc_));
}

// Drops the earlier row first, so after a false result Show and ClickBuy do nothing. Passing
// unlockNoAdsLv is required: a Maxlv equal to it still returns false.
bool NoAdsBanner::JudgeShow() {
    _noAdsCfg.reset();
    if (DB::User->AdFree || DB::User->Maxlv <= cf_const::unlockNoAdsLv) return false;
    std::optional<cfbt_Gift> gift;
    std::optional<cfbt_Stores> row;
    gifts::GiftDataMgr::ins().GetGiftCfg(gifts::GiftTriggerType::ImmeTrotting, gift, row);
    if (!gift || !row) return false;
    _noAdsCfg = row;
    return true;
}

void NoAdsBanner::Show() {
    if (!_noAdsCfg) return;
    if (noAdsBannerObj) noAdsBannerObj->SetActive(true);
    if (noAdsPriceTex) noAdsPriceTex->SetText(PriceText(*_noAdsCfg));
    if (!noAdsGoldTex) return;
    try {
        for (const auto& reward : Global::ParseRewards(_noAdsCfg->item)) {
            // The first readable Money row decides: an amount of 500 is shown as x500. Rows of
            // other goods, or without an amount, are passed over.
            if (reward.size() < 2 || reward[0] != static_cast<int>(PropID::Money)) continue;
            noAdsGoldTex->SetText(Format("x{0}", reward[1]));
            return;
        }
    } catch (const std::exception&) {
        // Goods that cannot be read show no coins; the price still sells the ad removal.
    }
    // Reached when the goods hold no coins or cannot be read; it removes whatever text the label
    // had.
    noAdsGoldTex->SetText("");
}

void NoAdsBanner::ClickBuy() {
    if (!_noAdsCfg) return;
    LogEvent::Ads_NoAdsOpen("Banner");
    StartPurchase(*_noAdsCfg);
}

void NoAdsBanner::BuySucc_(store::GiftType /*type*/) {
    // The event's type is ignored; what counts is whether the player is ad-free by now, so other
    // purchases leave the banner up.
    if (!DB::User->AdFree) return;
    if (noAdsBannerObj) noAdsBannerObj->SetActive(false);
    LogEvent::NoAds_Banner_Buy();
}

void GiftBanner::Declare(Declaration<GiftBanner>& declare) {
    declare.Field("bannerObj", &GiftBanner::bannerObj);
    declare.Field("buyBtn", &GiftBanner::buyBtn);
    declare.Field("rewardItemTemplate", &GiftBanner::rewardItemTemplate);
    declare.Field("layout", &GiftBanner::layout);
    declare.Field("priceTex", &GiftBanner::priceTex);
    declare.Handler("ClickBuy", &GiftBanner::ClickBuy);
}

void GiftBanner::Created() {
    // The template is only a pattern for copies, so it is hidden here and each copy is switched on
    // in Show.
    if (rewardItemTemplate) rewardItemTemplate->SetActive(false);
    DispatcherMgr::On("BuySuccessCallBack", Callback<store::GiftType>(this, &GiftBanner::BuySucc_));
}

void GiftBanner::Destroyed() {
    DispatcherMgr::Off("BuySuccessCallBack", Callback<store::GiftType>(this, &GiftBanner::BuySucc_));
}

void GiftBanner::Show(const cfbt_Stores& cfg) {
    _storeCfg = cfg;
    // Without a separate banner node, the component's own node is shown and hidden instead.
    Node& shown = bannerObj ? *bannerObj : GetNode();
    IntGrid rows;
    try {
        // Parsed before anything is displayed: goods that cannot be read hide the banner, so no
        // offer appears without its contents.
        rows = Global::ParseRewards(cfg.item);
    } catch (const std::exception&) {
        shown.SetActive(false);
        return;
    }
    shown.SetActive(true);
    if (priceTex) priceTex->SetText(PriceText(cfg));
    if (!layout || !rewardItemTemplate) return;
    for (const auto& row : rows) {
        // A row needs both an id and an amount to become an item.
        if (row.size() < 2) continue;
        Node& item = Clone(*rewardItemTemplate, layout->GetNode());
        item.SetActive(true);
        if (auto* goods = item.GetComponent<gifts::GiftPopItem>()) goods->Init(row[0], row[1]);
        layout->AddItem(item);
    }
    layout->SetWidth(rows.size() == kFiveGoods ? 3 : 4);
}

void GiftBanner::ClickBuy() {
    // The click is logged before the purchase starts, so the event counts taps, not sales.
    if (!_storeCfg) return;
    LogEvent::I()
        .Track("Gift_Click")
        .Add("Commodity_ID", store::StoresMgr::ProductId(_storeCfg->id))
        .Add("Type", "Banner")
        .CommonAttr(true)
        .Send();
    StartPurchase(*_storeCfg);
}

// Hides after any successful purchase, since the type is not looked at.
void GiftBanner::BuySucc_(store::GiftType /*type*/) {
    (bannerObj ? *bannerObj : GetNode()).SetActive(false);
}

}  // namespace zindora
