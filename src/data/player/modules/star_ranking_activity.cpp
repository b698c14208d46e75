/*
 * Turns a league level into division and grade, moves the level, and judges a final rank as
 * promotion or relegation.
 */
#include "data/player/modules/star_ranking_activity.h"

#include <algorithm>

#include "data/design/cf_const.h"
#include "engine/core/format.h"

namespace zindora::player {

StarRankingActivity::DanGrading StarRankingActivity::LevelToDanGrading(int level) {
    // Clamping to 1 to 25 means a row always matches below.
    level = std::clamp(level, _grading.front()[0], _grading.back()[1]);
    for (std::size_t row = 0; row < _grading.size(); ++row) {
        if (level >= _grading[row][0] && level <= _grading[row][1]) {
            // Level 13 lies in the third row, 11 to 15, and gives division 3, grade 3.
            return {static_cast<int>(row) + 1, level - _grading[row][0] + 1};
        }
    }
    return {};
}

void StarRankingActivity::ModifyLevel(int change) {
    // The stored level counts from 0, so it stays within 0 to 24.
    Level = std::clamp(Level.Get() + change, 0, _grading.back()[1] - 1);
}

int StarRankingActivity::DanGradingConditionBy(int rank) {
    const auto& bounds = cf_const::activityRankingStarUpDownCondition;
    if (bounds.size() < 2) return 0;
    // Lower ranks are better: with bounds 10 and 40, rank 10 rises, 40 falls and 11 to 39 stay.
    if (rank <= bounds[0]) return 1;
    if (rank >= bounds[1]) return -1;
    return 0;
}

std::string StarRankingActivity::GetDanGradingPath(int division) {
    return Format("DanGrading/Level-{0}", division);
}

}  // namespace zindora::player
