#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The question block's counters: rewards given, the daily allowance, blocks made and present.
struct ISpecialBlockData : AbsDataModel {
    Field<int> RewardCount{this, "rewardCount", {Save, Remote}};
    Field<int> AvailableDailyCount{this, "availableDailyCount", {Save, Remote}};
    Field<int> LevelCreateCount{this, "levelCreateCount", {Save, Remote}};
    Field<int> CoexistingCount{this, "coexistingCount", {Save, Remote}};
};

class SpecialBlockData : public ISpecialBlockData {};

}  // namespace zindora::player
