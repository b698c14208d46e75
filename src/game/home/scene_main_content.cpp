#include "game/home/scene_main_content.h"

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "engine/scene/node.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_rect.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/language/language_extend.h"
#include "framework/scenes/scene_mgr.h"
#include "game/home/scene_main.h"
#include "game/notices/notices_entrance.h"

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
}

void SceneMainContent::Created() {
    instance = this;
    if (MedalObj) MedalObj->SetActive(false);
    DispatcherMgr::On("IAPInitFinishedCallBack", this, &SceneMainContent::UpdateAdsBtn);
    DispatcherMgr::On("GotRewardEvent", this, &SceneMainContent::UpdateAdsBtn);
    DispatcherMgr::On("Update_Account", this, &SceneMainContent::UpdateData);
}

void SceneMainContent::Start() {
    DispatcherMgr::Emit("Unload_Unused_Assets", true);
    if (UiRect* rect = trfTopBottom ? trfTopBottom->GetComponent<UiRect>() : nullptr) {
        const Vec2 at = rect->AnchoredPosition();
        rect->SetAnchoredPosition({at.x, at.y + (1.0f - SceneMgr::scale.min) * kTopBottomShift});
    }
    UpdateData();
}

void SceneMainContent::Destroyed() {
    DispatcherMgr::Off("IAPInitFinishedCallBack", this, &SceneMainContent::UpdateAdsBtn);
    DispatcherMgr::Off("GotRewardEvent", this, &SceneMainContent::UpdateAdsBtn);
    DispatcherMgr::Off("Update_Account", this, &SceneMainContent::UpdateData);
    if (instance == this) instance = nullptr;
}

void SceneMainContent::UpdateData() {
    UpdateWidgets();
    if (SceneMain* scene = SceneMain::ins.Get(); scene != nullptr && scene->isCheckEject) {
        // The login notice's turn of the pop-ups, until the queue holds the others too.
        notices::NoticesEntrance::Eject();
        scene->isCheckEject = false;
    }
}

void SceneMainContent::UpdateWidgets() {
    if (ttLevel) LanguageExtend::SetLKey(*ttLevel, kLevelKey, DB::User->Maxlv.Get() + 1);
    UpdateAdsBtn();
    // Medals are not won yet, so their logo and its red dot wait.
    if (medalRedObj) medalRedObj->SetActive(false);
}

void SceneMainContent::UpdateAdsBtn() {
    // No offer removes the ads yet; the button waits for one as it waits for the level.
    const bool offer = false;
    const bool show = offer && !DB::User->AdFree && DB::User->Maxlv + 1 > cf_const::unlockNoAdsLv;
    if (adsBtnObj) adsBtnObj->SetActive(show);
}

}  // namespace zindora::home
