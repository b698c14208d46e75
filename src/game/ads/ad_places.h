#pragma once

#include "engine/core/enum_names.h"
#include "game/rewards/reward_type.h"

namespace zindora {

/// Where an interstitial is shown; the name is the placement the ad network and analytics hear.
ZINDORA_ENUM(INTER_PLACE, AdInterstitial = 0, AdGameInterstitial = 1, UserLevelInterstitial = 2);

}  // namespace zindora
