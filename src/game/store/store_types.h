#pragma once

#include "engine/core/enum_names.h"

namespace zindora::store {

/// How a bought catalogue row is granted (its `sType`).
ZINDORA_ENUM(BuySpotType, None = 0, Stores = 1, Pig = 2, GiftPop = 3, Subscription = 4, BattleToken = 5,
             BuyProp = 6, BuyPropTips = 7, ShortBattlePass = 8, PropIceBreakingGift = 9);

/// The offer kind of a catalogue row (its `gType`): which widget shows it and which listeners hear
/// of its purchase. A prop pack's kind is its prop's number.
ZINDORA_ENUM(GiftType, Big = 0, Small = 1, Ads = 2, Pig = 3, GiftPop = 4, Subscription = 5, BattleToken = 6,
             PropHint = 10, PropFreeze = 11, PropMagnet = 12, PropBack = 14, PropRefresh = 15,
             PropEnergyTime = 21, ShortBattlePass = 22, PropIceBreakingGift = 23);

/// Where the purchase in progress was started: from a store offer that shows the doubled-reward
/// label, or anywhere else.
ZINDORA_ENUM(BuyPlace, Store = 0, BuyProp = 1);

/// What makes a gift pack pop up.
ZINDORA_ENUM(GiftTriggerType, Gold = 1, Cheap = 2, Expensive = 3, CommonProp = 4, ImmeTrotting = 5,
             HintProp = 6, FreezeProp = 7, BackProp = 8, RefreshProp = 9, EnergyProp = 10, MagnetProp = 11,
             Recall = 12, Random = 13);

}  // namespace zindora::store
