#pragma once

#include "engine/core/enum_names.h"

namespace zindora {

/// The chest a reward comes out of in the common reward dialog; `Novice` is the first level chest,
/// which offers no doubling.
ZINDORA_ENUM(RewardType, None = 0, Chest = 1, Novice = 2, ActivityOne = 3, ActivityTwo = 4,
             RoyalPassActivity = 5);

/// Where a rewarded ad is watched; the name is the placement the ad network and analytics hear.
ZINDORA_ENUM(REWARD_PLACE, None = 0, AdRevive = 1, AdHint = 2, AdBack = 3, AdRefresh = 4, AdFreeze = 5,
             AdMagnet = 6, AdEnergy = 7, AdLevelBoxDouble = 8, AdModelBoxDouble = 9, AdGiveCoin = 10,
             AdLuckNum = 11, AdStarDouble = 12, AdGameBooster = 13, AdGoBack = 14, AdMagicCube = 15,
             AdUserLevel = 16, AdRewardItem = 17);

}  // namespace zindora
