/*
 * Hands out one shared manager, to which scores and team changes are reported. Each report first
 * asks JudgeOpen, which answers false, so it returns without changing anything.
 */
#include "game/competitions/treasure_hunt_activity_mgr.h"

namespace zindora::competitions {

TreasureHuntActivityMgr& TreasureHuntActivityMgr::I() {
    static TreasureHuntActivityMgr manager;
    return manager;
}

void TreasureHuntActivityMgr::SetScore(int /*pieces*/) {
    if (!JudgeOpen() || JudgeHasState(State::WaitingEnd)) return;
}

void TreasureHuntActivityMgr::JoinTeam(const std::string& /*teamId*/) {
    if (!JudgeOpen()) return;
}

void TreasureHuntActivityMgr::LevelTeam() {
    if (!JudgeOpen()) return;
}

bool TreasureHuntActivityMgr::JudgeOpen() const {
    return false;
}

bool TreasureHuntActivityMgr::JudgeHasState(State /*state*/) const {
    return false;
}

}  // namespace zindora::competitions
