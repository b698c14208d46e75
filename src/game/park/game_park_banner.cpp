/*
 * Offers the game park after a won level and leaves the home scene a request to open it.
 */
#include "game/park/game_park_banner.h"

#include <string>

#include "data/design/cf_const.h"
#include "data/player/db.h"
#include "data/player/modules/user.h"
#include "engine/core/enum_names.h"
#include "framework/scenes/scene_mgr.h"
#include "framework/ui/m_button.h"
#include "game/play/victory_control.h"
#include "game/popups/eject_mgr.h"
#include "game/popups/function_type.h"

namespace zindora::park {

ZINDORA_COMPONENT(GameParkBanner);

void GameParkBanner::Declare(Declaration<GameParkBanner>& declare) {
    declare.Field("goBtn", &GameParkBanner::goBtn);
    declare.Handler("ClickGo", &GameParkBanner::ClickGo);
}

bool GameParkBanner::JudgeShow() {
    // An exact match: with a setting of 20, the banner shows only while `Maxlv` is 19.
    return DB::User->Maxlv + 1 == cf_const::showGameParkBannerLv;
}

void GameParkBanner::ClickGo() {
    if (goBtn) {
        if (!goBtn->Interactable()) return;
        // Blocks a second press while the first is on its way home.
        goBtn->SetInteractable(false);
    }
    // Stored before `ClickHome`, so the request is in place when the scene changes.
    SceneMgr::SetData(std::string(popups::EjectMgr::kOpenPrefix) +
                      std::string(EnumName(FunctionType::GamePark)));
    if (VictoryControl* victory = VictoryControl::instance()) victory->ClickHome();
}

}  // namespace zindora::park
