/*
 * Holds the card album's state as data only: CardSystem adds no logic, so callers work on the
 * fields directly. Each field is given its model, a text key and its storage flags.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The card album: cards, keys, box cool-downs and draw counters.
struct ICardSystem : AbsDataModel {
    MapField<int, int> Cards{this, "cards", {Save, Remote}};
    MapField<int, int> CardKeys{this, "cardKeys", {Save, Remote}};
    MapField<int, std::int64_t> CardBoxCD{this, "cardBoxCD", {Save, Remote}};
    ListField<int> GetRewardGroup{this, "getRewardGroup", {Save, Remote}};
    Field<bool> IsGuid{this, "isGuid", {Save, Remote}};
    Field<int> OpenCardBoxCount{this, "openCardBoxCount", {Save, Remote}};
    // This counter, the one below it and the group index carry Local where the other fields carry
    // Remote.
    MapField<int, int> CardPoolCardTimes{this, "cardPoolCardTimes", {Save, Local}};
    MapField<int, IntMap<int>> CardPoolQualityTimes{this, "cardPoolQualityTimes", {Save, Local}};
    // A fresh model holds -1, which keeps 0 distinct from the starting value.
    Field<int> CardBoxRandomGroupType{this, "cardBoxRandomGroupType", {Save, Remote}, -1};
    MapField<int, int> CardBoxGroupIndex{this, "cardBoxGroupIndex", {Save, Local}};
};

class CardSystem : public ICardSystem {};

}  // namespace zindora::player
