#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The main battle pass.
struct IRoyalPassActivity : AbsDataModel {
    Field<std::string> Issue{this, "issue", {Save, Remote}};
    Field<std::string> StartTime{this, "startTime", {Save, Remote}};
    Field<std::string> EndTime{this, "endTime", {Save, Remote}};
    Field<int> ActivityState{this, "activityState", {Save, Remote}};
    ListField<int> RewardsState{this, "rewardsState", {Save, Remote}};
    MapField<std::string, int> Scores{this, "scores", {Save, Remote}};
    Field<int> CurGrade{this, "curGrade", {Save, Remote}};
    Field<int> CurExp{this, "curExp", {Save, Remote}};
};

/// The main battle pass with its points per issue.
class RoyalPassActivity : public IRoyalPassActivity {
public:
    /// Adds the points to the issue's total, saves the entry and returns the total.
    int SaveScore(const std::string& issue, int points);
    [[nodiscard]] int GetScore(const std::string& issue) const;
};

}  // namespace zindora::player
