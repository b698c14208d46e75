/*
 * Hands out one shared manager; SetData returns at once because JudgeActivityDuring answers false,
 * and JudgeAutoEject gives 0, so no dialog is requested.
 */
#include "game/competitions/victories_activity_mgr.h"

namespace zindora::competitions {

VictoriesActivityMgr& VictoriesActivityMgr::I() {
    static VictoriesActivityMgr manager;
    return manager;
}

void VictoriesActivityMgr::SetData(bool isWin) {
    if (!JudgeActivityDuring()) return;
    static_cast<void>(isWin);
}

bool VictoriesActivityMgr::JudgeActivityDuring() const {
    return false;
}

int VictoriesActivityMgr::JudgeAutoEject() const {
    return 0;
}

}  // namespace zindora::competitions
