#include "game/passes/short_battle_pass_mgr.h"

namespace zindora::passes {

ShortBattlePassMgr& ShortBattlePassMgr::I() {
    static ShortBattlePassMgr manager;
    return manager;
}

void ShortBattlePassMgr::SetScore(int /*levels*/) {
    if (!JudgeOpen()) return;
}

bool ShortBattlePassMgr::JudgeOpen() const {
    return false;
}

bool ShortBattlePassMgr::JudgeHasState(State /*state*/) const {
    return false;
}

IntGrid ShortBattlePassMgr::GetCostReward() const {
    return {};
}

}  // namespace zindora::passes
