/*
 * Redraws the lives and coins counters whenever the account update event arrives.
 */
#include "game/home/scene_main_top.h"

#include "framework/bus/dispatcher_mgr.h"
#include "game/home/update_energy.h"
#include "game/home/update_prop.h"

namespace zindora::home {

ZINDORA_COMPONENT(SceneMainTop);

void SceneMainTop::Declare(Declaration<SceneMainTop>& declare) {
    declare.Field("pEnergy", &SceneMainTop::pEnergy);
    declare.Field("pPropGold", &SceneMainTop::pPropGold);
}

// Subscribed only while enabled, so changes made while the bar is disabled are not drawn by this
// handler; Enabled itself does not refresh.
void SceneMainTop::Enabled() {
    DispatcherMgr::On("Update_Account", this, &SceneMainTop::Refresh);
}

void SceneMainTop::Disabled() {
    DispatcherMgr::Off("Update_Account", this, &SceneMainTop::Refresh);
}

void SceneMainTop::Refresh() {
    if (pEnergy) pEnergy->Refresh();
    if (pPropGold) pPropGold->Refresh();
}

}  // namespace zindora::home
