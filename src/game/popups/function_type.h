#pragma once

#include "engine/core/enum_names.h"

namespace zindora {

/// The home screen's features that can ask for attention. The names are part of the scene
/// hand-over ("Open" followed by the name opens that feature's dialog on arrival), so they stay.
ZINDORA_ENUM(FunctionType, None = 0, Recall = 1, Victories = 2, StarRanking = 3, TreasureHunt = 4, Gift = 5,
             MonthRanking = 6, RoyalPass = 7, SignBoard = 8, GamePark = 9, Pig = 10, Mail = 11,
             StorePromotions = 12, BakingTovlar = 13, Recharge = 14, RoadToRiches = 15, LuckyPrize = 16,
             Notices = 17, ShortBattlePass = 18);

}  // namespace zindora
