/*
 * Hands out one shared manager; clearing the team's local data changes nothing here.
 */
#include "game/competitions/activity_mgr.h"

namespace zindora::competitions {

ActivityMgr& ActivityMgr::I() {
    static ActivityMgr manager;
    return manager;
}

void ActivityMgr::SignOutTeamClearLocalData() {}

}  // namespace zindora::competitions
