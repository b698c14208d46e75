#pragma once

#include "engine/core/enum_names.h"

namespace zindora {

/// What an achievement counts; its name keys the counter in the achievement table. 0 marks an
/// invalid design row.
ZINDORA_ENUM(AchieveType, LoginDays = 1, ContinuousLoginDays = 2, MaxLevel = 3, MaxRepeatLevel = 4,
             StarNum = 5, StarNumPerLevel = 6, BatterNum = 7, UsePropNum = 8, UseTipsNum = 9, FreezeNum = 10,
             CancelNum = 11, RandomNum = 12, TotalModel = 13, SpecifyModel = 14);

}  // namespace zindora
