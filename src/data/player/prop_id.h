#pragma once

#include "engine/core/enum_names.h"

namespace zindora {

/// The kinds of items the player holds; the name is the key of a count in the bag. `EnergyTime`
/// counts hours of unlimited energy.
ZINDORA_ENUM(PropID, Money = 0, Star = 1, Energy = 2, Hint = 10, Freeze = 11, Magnet = 12, ExtraTime = 13,
             Back = 14, Refresh = 15, AdFree = 20, EnergyTime = 21, Resurgence = 22, Medal = 23,
             EnergyRecoverUpLimit = 24, CardPack = 30, BattlePass = 100);

}  // namespace zindora
