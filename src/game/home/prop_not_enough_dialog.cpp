/*
 * Offers one store pack for a prop and reports back whether a purchase came through. Show picks
 * the pack, hides the banner and pauses the level as asked, then opens the dialog or closes it at
 * once. ClickFull only starts the purchase; the bus event for a granted one ends the dialog. Both
 * outcomes meet in CloseSelf, which undoes what Show did and passes the result to cback.
 */
#include "game/home/prop_not_enough_dialog.h"

#include <string>
#include <utility>

#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/count_text.h"
#include "framework/scenes/scene_mgr.h"
#include "game/ads/global_ads.h"
#include "game/rewards/global_rewards.h"
#include "game/store/iap_manager.h"
#include "game/store/stores_mgr.h"
#include "services/analytics/log_event.h"

namespace zindora::home {

ZINDORA_COMPONENT(PropNotEnoughDialog);

void PropNotEnoughDialog::Declare(Declaration<PropNotEnoughDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("iconImg", &PropNotEnoughDialog::iconImg);
    declare.Field("numTex", &PropNotEnoughDialog::numTex);
    declare.Handler("ClickFull", &PropNotEnoughDialog::ClickFull);
    declare.Handler("ClickClose", &PropNotEnoughDialog::ClickClose);
}

void PropNotEnoughDialog::Created() {
    DialogBase::Created();
    DispatcherMgr::On("BuySuccessCallBack",
                      Callback<store::GiftType>(this, &PropNotEnoughDialog::_iAPBuySuc));
}

void PropNotEnoughDialog::Destroyed() {
    DialogBase::Destroyed();
    DispatcherMgr::Off("BuySuccessCallBack",
                       Callback<store::GiftType>(this, &PropNotEnoughDialog::_iAPBuySuc));
}

void PropNotEnoughDialog::Show(PropID propId, bool isPause, bool isHideBanner) {
    _propId = propId;
    _isPauseGame = isPause;
    _isHideBanner = isHideBanner;
    const auto packs = store::StoresMgr::GetCfgsByTypeAndPropID(store::BuySpotType::BuyPropTips, propId);
    // The first pack listed for the prop is the one offered.
    if (!packs.empty()) cfg = packs.front();
    _hasOffer = cfg.has_value();
    if (_isHideBanner) Global::HideBanner();
    if (_isPauseGame) DispatcherMgr::Emit("GamePause", true, std::string(kPauseTag));
    if (iconImg) {
        iconImg->SetSprite(Format("Props/prop{0}", static_cast<int>(propId)));
        iconImg->SetNativeSize();
    }
    // The banner and the pause were applied above, so leaving through CloseSelf gives both back.
    // It also copies cback, which therefore has to be set before Show is called.
    if (!_hasOffer) {
        CloseSelf(false);
        return;
    }
    const IntGrid goods = Global::ParseRewards(cfg->item);
    if (numTex && !goods.empty()) numTex->SetText("x" + CountText(goods[0][1]));
    Open_();
}

void PropNotEnoughDialog::ClickFull() {
    if (!_hasOffer || _closing) return;
    SceneMgr::OpenWaiting(30.0f, 0.0f);
    LogEvent::I().Track("Items_Shop_Click").Add("Commodity_ID", store::StoresMgr::ProductId(cfg->id)).Send();
    if (!store::IAPManager::I().Buy(*cfg)) SceneMgr::CloseWaiting();
}

void PropNotEnoughDialog::_iAPBuySuc(store::GiftType /*type*/) {
    CloseSelf(true);
}

void PropNotEnoughDialog::ClickClose() {
    CloseSelf(false);
}

void PropNotEnoughDialog::CloseSelf(bool isBuySuccess) {
    // Only the first call gets through; a second would resume the level again and run cback twice.
    if (std::exchange(_closing, true)) return;
    if (_isHideBanner) Global::ShowBanner();
    if (_isPauseGame) DispatcherMgr::Emit("GamePause", false, std::string(kPauseTag));
    // The callback and the result are copied into the lambda, so it reads no field of the dialog
    // when it runs.
    Close_(Unowned([callback = cback, isBuySuccess] { callback(isBuySuccess); }));
}

}  // namespace zindora::home
