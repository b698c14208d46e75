/*
 * Holds the weekly league's state and the rules for its levels. Level is stored from 0, while the
 * division table counts from 1; GetDanGrading bridges the two by adding 1. The static helpers work
 * without a model, so a level or rank can be judged on its own.
 */
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The weekly star league against simulated players.
struct IStarRankingActivity : AbsDataModel {
    Field<bool> IsAutoEjected{this, "isAutoEjected", {Permanent, Local}};
    // This flag and the next start as true, so a fresh model counts as already received.
    Field<bool> IsReceived{this, "isReceived", {Permanent, Local}, true};
    Field<bool> IsCanReceive{this, "isCanReceive", {Permanent, Local}, true};
    Field<std::string> LastRefreshTime{this, "lastRefreshTime", {Permanent, Local}};
    Field<std::string> StartTime{this, "startTime", {Permanent, Local}};
    Field<std::string> EndTime{this, "endTime", {Permanent, Local}};
    ListField<int> RewardIds{this, "rewardIds", {Permanent, Local}};
    // AI stars and names are separate lists, and nothing here keeps their lengths equal.
    ListField<int> AIStars{this, "aIStars", {Permanent, Local}};
    ListField<std::string> AINames{this, "aINames", {Permanent, Local}};
    Field<int> SumStar{this, "sumStar", {Permanent, Local}};
    Field<int> Level{this, "level", {Save, Remote}};
};

/// The weekly star league: the 0-based league level maps to a division and a grade.
class StarRankingActivity : public IStarRankingActivity {
public:
    // Both numbers count from 1, and the defaults name the lowest place.
    struct DanGrading {
        int division = 1;
        int grade = 1;
    };

    [[nodiscard]] static DanGrading LevelToDanGrading(int level);
    // A stored level of 5 is passed as 6 and gives division 2, grade 1.
    [[nodiscard]] DanGrading GetDanGrading() const { return LevelToDanGrading(Level + 1); }
    void ModifyLevel(int change);
    /// +1 for a promotion, -1 for a relegation, 0 otherwise.
    [[nodiscard]] static int DanGradingConditionBy(int rank);
    [[nodiscard]] static std::string GetDanGradingPath(int division);

private:
    // First and last level of each division, both included. The rows have to ascend without gaps,
    // because the lookup clamps to the outer ends and expects a match.
    static constexpr std::array<std::array<int, 2>, 5> _grading{
        {{1, 5}, {6, 10}, {11, 15}, {16, 20}, {21, 25}}};
};

}  // namespace zindora::player
