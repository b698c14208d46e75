#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The user level and the score toward the next one.
struct IUserLevelReward : AbsDataModel {
    Field<int> UserLevel{this, "userLevel", {Save, Remote}};
    Field<int> UserScore{this, "userScore", {Save, Local}};
    Field<int> NextLevelId{this, "nextLevelId", {Save, Remote}, -1};
};

class UserLevelReward : public IUserLevelReward {};

}  // namespace zindora::player
