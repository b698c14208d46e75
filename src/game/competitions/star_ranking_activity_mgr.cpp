/*
 * Hands out one shared manager; SetStarNum takes its two values and stores neither of them.
 */
#include "game/competitions/star_ranking_activity_mgr.h"

namespace zindora::competitions {

StarRankingActivityMgr& StarRankingActivityMgr::I() {
    static StarRankingActivityMgr manager;
    return manager;
}

void StarRankingActivityMgr::SetStarNum(int /*stars*/, bool /*isClear*/) {}

}  // namespace zindora::competitions
