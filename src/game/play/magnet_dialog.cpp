/*
 * Sells magnets through two buttons and lets a single outcome settle the dialog. Show lays out the
 * panel from the design constants and the player's remaining ads; each way out, be it a watched
 * ad, a coin purchase or closing, then passes through the shared _done flag. Once that flag is
 * set, later clicks and late ad answers do nothing.
 */
#include "game/play/magnet_dialog.h"

#include <utility>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/core/format.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/language/count_text.h"
#include "framework/logging/logs.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/rewards/global_messages.h"
#include "game/rewards/rewarded_video.h"
#include "services/analytics/log_event.h"

namespace zindora {
namespace {

constexpr float kPanelBoth = 780.0f;
constexpr float kPanelOne = 663.0f;

}  // namespace

ZINDORA_COMPONENT(MagnetDialog);

void MagnetDialog::Declare(Declaration<MagnetDialog>& declare) {
    declare.Inherit<DialogBase>();
    declare.Field("btnAds", &MagnetDialog::btnAds);
    declare.Field("btnGold", &MagnetDialog::btnGold);
    declare.Field("closeBtn", &MagnetDialog::closeBtn);
    declare.Field("ttGoldNum", &MagnetDialog::ttGoldNum);
    declare.Field("getGoldNumTex", &MagnetDialog::getGoldNumTex);
    declare.Field("panelRect", &MagnetDialog::panelRect);
    declare.Handler("ClickAd", &MagnetDialog::ClickAd);
    declare.Handler("ClickGold", &MagnetDialog::ClickGold);
    declare.Handler("ClickClose", &MagnetDialog::ClickClose);
}

MagnetDialog& MagnetDialog::Create() {
    auto& dialog = SceneMgr::AddTopNode<MagnetDialog>(kTemplate);
    dialog.Show();
    return dialog;
}

void MagnetDialog::Show() {
    // The constants decide whether a button is there at all, while the player's remaining count
    // decides only whether the ad button can be pressed: with the day's ads used up it stays
    // visible but disabled.
    const bool ads = cf_const::magnetAdNum != 0;
    const bool gold = cf_const::magnetNeedGold > 0;
    if (btnAds) {
        btnAds->GetNode().SetActive(ads);
        btnAds->SetInteractable(DB::User->SurMagnetAdNum != 0);
    }
    if (btnGold) btnGold->GetNode().SetActive(gold);
    if (ttGoldNum) ttGoldNum->SetText(CountText(cf_const::magnetNeedGold));
    if (getGoldNumTex) getGoldNumTex->SetText("x" + CountText(cf_const::magnetBuyOnceNum));
    // The taller panel is for two buttons; with one of them, or neither, the height is 663.
    if (panelRect) panelRect->SetHeight(ads && gold ? kPanelBoth : kPanelOne);
    LogEvent::I().Track("Game_Magnet_Open").CommonAttr(false).Send();
    Open_();
}

void MagnetDialog::ClickAd() {
    if (_done) return;
    rewards::RewardedVideo::Show(REWARD_PLACE::AdGameBooster, {this, &MagnetDialog::AdAnswered});
}

void MagnetDialog::AdAnswered(std::string result) {
    // The order of the two tests matters: an ad that was not watched to the end returns before
    // _done is touched, so the player can try again or pay with coins. A watched ad sets the flag
    // and is rewarded once.
    if (result != rewards::RewardedVideo::kWatched || std::exchange(_done, true)) return;
    auto& user = *DB::User;
    // Only a positive count goes down. A negative one stays as it is, and since Show tests for
    // nonzero, it keeps the ad button enabled.
    if (user.SurMagnetAdNum > 0) user.SurMagnetAdNum = user.SurMagnetAdNum - 1;
    DB::Bag->Modify(PropID::Magnet, cf_const::magnetBuyOnceNum, true, "BuyMagnet");
    Close_();
}

void MagnetDialog::ClickGold() {
    if (_done) return;
    // A balance equal to the price is enough. A refusal leaves _done unset, so the dialog stays
    // usable.
    if (DB::Bag->GetProp(PropID::Money) < cf_const::magnetNeedGold) {
        // The coin offers of the store live on the home page; here the player is told why.
        Logs::Common().Info("magnet: not enough coins");
        Global::ShowMsgTip("Language53");
        return;
    }
    _done = true;
    for (const Ref<MButton>& button : {btnAds, btnGold, closeBtn}) {
        if (button) button->SetInteractable(false);
    }
    Close_();
    DB::Bag->Modify(PropID::Money, -cf_const::magnetNeedGold, true, "BuyMagnet");
    DB::Bag->Modify(PropID::Magnet, cf_const::magnetBuyOnceNum, true, "BuyMagnet");
}

void MagnetDialog::ClickClose() {
    if (std::exchange(_done, true)) return;
    Close_();
}

}  // namespace zindora
