#include "game/passes/royal_pass_activity_mgr.h"

namespace zindora::passes {

RoyalPassActivityMgr& RoyalPassActivityMgr::I() {
    static RoyalPassActivityMgr manager;
    return manager;
}

int RoyalPassActivityMgr::SetScore(int /*levels*/) {
    return 0;
}

bool RoyalPassActivityMgr::JudgeOpen() const {
    return false;
}

bool RoyalPassActivityMgr::JudgeHasState(RoyalPass_ActivityState /*state*/) const {
    return false;
}

IntGrid RoyalPassActivityMgr::GetPaidReward() const {
    return {};
}

}  // namespace zindora::passes
