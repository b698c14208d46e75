#pragma once

#include <string>
#include <vector>

#include "data/design/grids.h"
#include "data/design/row.h"

namespace zindora {

namespace design {

/// The ad and purchase value thresholds of one country, reported to the app-events service.
struct FacebookAdValue {
    ZINDORA_ROW((std::string, country), (std::vector<float>, ad_values), (std::vector<float>, ad_iap_values));
};

}  // namespace design

/// A gift-pack offer: its store row, looks, when it pops up and how long it runs.
struct cfbt_Gift {
    ZINDORA_ROW((int, id), (std::string, storeIndex), (int, associationId), (std::string, icon),
                (std::string, propIcon), (std::string, popTemplate), (std::string, showTime),
                (std::string, showWeek), (std::string, popConditions), (int, continueTime), (bool, isOnceBuy),
                (bool, isLoop), (bool, isUnlockAll), (int, popCycle));
};

/// The offers of one gift tier for one trigger.
struct cfbt_GiftStalls {
    ZINDORA_ROW((int, stalls), (int, triggerType), (std::string, giftIds));
};

/// A row of the store: the product, its shown price and what it grants. `name` is what the code
/// looks a row up by; `title` is the language key of what the player reads (the name when empty).
struct cfbt_Stores {
    ZINDORA_ROW((int, index), (std::string, id), (int, productType), (int, sType), (int, gType),
                (std::string, name), (std::string, title), (int, discount), (std::string, price),
                (std::string, item), (float, usd));
};

/// A step of the ice-breaking prop offer.
struct cfgPropIceBreakingGift {
    ZINDORA_ROW((int, Id), (int, Type), (int, PropId), (int, PropCount), (IntGrid, Rewards), (int, CoinPrice),
                (int, BundleId), (int, BuyCountLimit), (int, TypeUpgrade), (int, Priority));
};

/// A step of the collect-three bonus game.
struct cfgLuckyPrize {
    ZINDORA_ROW((int, id), (std::string, rewards), (int, storeIndex));
};

}  // namespace zindora
