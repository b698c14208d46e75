/*
 * Keeps the home page's level plate, medal dot and remove-ads button in step with the player's
 * data, and passes the page's pop-up entrances to the queue. Bus events lead either to
 * UpdateAdsBtn or UpdateMedalRed alone, or to UpdateData, which redraws the widgets first and then
 * refreshes the queue. Whether the queue gets its once-per-load run is decided by a flag on
 * SceneMain, not by this page.
 */
#include "game/home/scene_main_content.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "game/gifts/gift_data_mgr.h"
#include "game/home/scene_main.h"
#include "game/popups/eject_item.h"
#include "game/popups/eject_mgr.h"
#include "game/rewards/rewarded_video.h"
#include "services/analytics/log_event.h"

namespace zindora::home {

namespace {

/// "Level {0}", on the plate over the play button.
constexpr std::string_view kLevelKey = "Home_Level";

}  // namespace

ZINDORA_COMPONENT(SceneMainContent);

void SceneMainContent::Declare(Declaration<SceneMainContent>& declare) {
    declare.Field("adsBtnObj", &SceneMainContent::adsBtnObj);
    declare.Field("trfTopBottom", &SceneMainContent::trfTopBottom);
    declare.Field("MedalObj", &SceneMainContent::MedalObj);
    declare.Field("medalRedObj", &SceneMainContent::medalRedObj);
    declare.Field("ttLevel", &SceneMainContent::ttLevel);
    declare.Handler("ClickBtnAds", &SceneMainContent::ClickBtnAds);
    declare.Handler("ClickBtnLogo", &SceneMainContent::ClickBtnLogo);
    declare.Handler("ShowRewardAd", &SceneMainContent::ShowRewardAd);
}

void SceneMainContent::Created() {
    instance = this;
    // The medal logo starts hidden, and nothing in this class shows it again.
    if (MedalObj) MedalObj->SetActive(false);
    DispatcherMgr::On("IAPInitFinishedCallBack", this, &SceneMainContent::UpdateAdsBtn);
    DispatcherMgr::On("GotRewardEvent", this, &SceneMainContent::UpdateAdsBtn);
    DispatcherMgr::On("Update_Account", this, &SceneMainContent::UpdateData);
    DispatcherMgr::On("Update_User_MedalRed", this, &SceneMainContent::UpdateMedalRed);
}

void SceneMainContent::Start() {
    DispatcherMgr::Emit("Unload_Unused_Assets", true);
    if (UiRect* rect = trfTopBottom ? trfTopBottom->GetComponent<UiRect>() : nullptr) {
        const Vec2 at = rect->AnchoredPosition();
        // The shift is added to the position set in the template, so it may be applied only once,
        // which is why it stands in Start. A scale.min of 1 moves nothing, and 0.9 adds 13.2 to y.
        rect->SetAnchoredPosition({at.x, at.y + (1.0f - SceneMgr::scale.min) * kTopBottomShift});
    }
    // The plate's number is formatted in, so a language switch redraws it here rather than by key.
    if (ttLevel) LanguageExtend::SetLEvent(*ttLevel, {this, &SceneMainContent::ShowLevel});
    UpdateData();
}

void SceneMainContent::Destroyed() {
    DispatcherMgr::Off("IAPInitFinishedCallBack", this, &SceneMainContent::UpdateAdsBtn);
    DispatcherMgr::Off("GotRewardEvent", this, &SceneMainContent::UpdateAdsBtn);
    DispatcherMgr::Off("Update_Account", this, &SceneMainContent::UpdateData);
    DispatcherMgr::Off("Update_User_MedalRed", this, &SceneMainContent::UpdateMedalRed);
    // Returning to Home quickly can create a new page while the old one is still sliding out, so
    // the old page clears the entry only if it is still its own.
    if (instance == this) instance = nullptr;
}

void SceneMainContent::UpdateData() {
    UpdateWidgets();
    SceneMain* scene = SceneMain::ins.Get();
    if (popups::EjectMgr* eject = popups::EjectMgr::I.Get()) {
        // The entrances that stand on this page; during a tab slide the old page's are gone.
        eject->SetItems(GetNode().GetComponentsInChildren<popups::EjectItem>(Inactive::Include));
        // The argument is true just for the first refresh after the scene was loaded. The flag
        // lives on the scene because this component is made anew with each home page and would
        // forget that the run had happened.
        eject->Refresh(scene != nullptr && scene->isCheckEject);
    }
    // Cleared even when there is no EjectMgr, so a queue that appears later does not get the first
    // run.
    if (scene != nullptr) scene->isCheckEject = false;
}

void SceneMainContent::UpdateWidgets() {
    ShowLevel();
    UpdateAdsBtn();
    UpdateMedalRed();
}

void SceneMainContent::ShowLevel() {
    // Maxlv counts the levels already passed, so the plate shows the one after it: 7 gives "Level
    // 8".
    if (ttLevel) LanguageExtend::SetLKey(*ttLevel, kLevelKey, DB::User->Maxlv.Get() + 1);
}

void SceneMainContent::UpdateMedalRed() {
    // Medals are not won yet, so their red dot waits.
    if (medalRedObj) medalRedObj->SetActive(false);
}

void SceneMainContent::ClickBtnAds() {
    gifts::GiftDataMgr::ins().TryPopGiftImmediately(gifts::GiftTriggerType::ImmeTrotting, nullptr, true);
    LogEvent::Ads_NoAdsOpen("Icon");
    LogEvent::HomeIconClick("RemoveAD");
}

void SceneMainContent::ClickBtnLogo() {
    (void)SceneMgr::AddNodeObject(kSelectMedalDialog, SceneMgr::tfTopRoot.Get());
}

void SceneMainContent::ShowRewardAd() {
    rewards::RewardedVideo::Show(REWARD_PLACE::None, nullptr);
}

// The button needs a gift and its store row, a player who still sees ads, and a next level beyond
// the unlock level. With an unlock level of 10, Maxlv 9 gives 10 > 10 and hides it, while Maxlv 10
// gives 11 > 10 and shows it.
void SceneMainContent::UpdateAdsBtn() {
    std::optional<cfbt_Gift> gift;
    std::optional<cfbt_Stores> store;
    gifts::GiftDataMgr::ins().GetGiftCfg(gifts::GiftTriggerType::ImmeTrotting, gift, store);
    const bool offer = gift && store;
    const bool show = offer && !DB::User->AdFree && DB::User->Maxlv + 1 > cf_const::unlockNoAdsLv;
    if (adsBtnObj) adsBtnObj->SetActive(show);
}

}  // namespace zindora::home
