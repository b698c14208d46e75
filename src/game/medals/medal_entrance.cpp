/*
 * Keeps the medal button's red dot in step with the player's data. The first show and
 * "Update_Account" run the full medal check; "Update_User_MedalRed" only redraws the dot, so the
 * event that the check itself may emit does not lead back into it.
 */
#include "game/medals/medal_entrance.h"

#include "engine/scene/node.h"
#include "framework/bus/dispatcher_mgr.h"
#include "game/medals/medal_mgr.h"
#include "game/medals/select_medal_dialog.h"

namespace zindora::medals {

ZINDORA_COMPONENT(MedalEntrance);

void MedalEntrance::Declare(Declaration<MedalEntrance>& declare) {
    declare.Field("redDot", &MedalEntrance::redDot);
    declare.Handler("Click", &MedalEntrance::Click);
}

void MedalEntrance::Created() {
    DispatcherMgr::On("Update_User_MedalRed", this, &MedalEntrance::RefreshRed);
    DispatcherMgr::On("Update_Account", this, &MedalEntrance::Check);
}

void MedalEntrance::Start() {
    Check();
}

void MedalEntrance::Destroyed() {
    DispatcherMgr::Off("Update_User_MedalRed", this, &MedalEntrance::RefreshRed);
    DispatcherMgr::Off("Update_Account", this, &MedalEntrance::Check);
}

// The check can mark a medal as new, so the dot is read after it.
void MedalEntrance::Check() {
    MedalMgr::I().CheckUpMedal();
    RefreshRed();
}

void MedalEntrance::RefreshRed() {
    if (redDot) redDot->SetActive(MedalMgr::JudgeHasNewGetMedals({MedalType::Normall, MedalType::Special}));
}

void MedalEntrance::Click() {
    (void)SelectMedalDialog::Create();
}

}  // namespace zindora::medals
