#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "data/player/records/game_park_tickets.h"

namespace zindora::player {

/// Piggy bank, mini-game tickets, the bonus game and the road of rewards.
struct IOther : AbsDataModel {
    Field<int> InterstitialSucNum{this, "interstitialSucNum", {Permanent, Local}};
    Field<int> PigBankGold{this, "pigBankGold", {Save, Remote}};
    Field<bool> Attrack{this, "attrack", {Permanent, Local}};
    MapField<std::string, park::GameParkTickets> ParkTickets{this, "parkTickets", {Save, Remote}};
    Field<int> LuckyPrizeRewardIndex{this, "luckyPrizeRewardIndex", {Save, Remote}};
    Field<std::string> LuckyPrizeRefreshTime{this, "luckyPrizeRefreshTime", {Save, Remote}};
    ListField<int> LuckyPrizeKind{this, "luckyPrizeKind", {Save, Local}};
    Field<std::string> RoadToRichesEndTime{this, "roadToRichesEndTime", {Save, Remote}};
    Field<int> RoadToRichesCount{this, "roadToRichesCount", {Save, Remote}};
};

/// Piggy bank, mini-game tickets and the other small counters.
class Other : public IOther {
public:
    /// The stored tickets of the mini-game, or fresh ones that are not stored.
    [[nodiscard]] park::GameParkTickets GetParkTickets(park::GameParkType kind) const;
};

}  // namespace zindora::player
