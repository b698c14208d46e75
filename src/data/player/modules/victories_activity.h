/*
 * Declares the state of the winning-streak competition: its issue and window, the streak counts,
 * and what was claimed or shown. Every field carries the same marks, Permanent and Local, and the
 * window's ends are plain text that has to be parsed before it is compared as time.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The winning-streak competition.
struct IVictoriesActivity : AbsDataModel {
    Field<std::string> Issue{this, "issue", {Permanent, Local}};
    Field<std::string> StartTime{this, "startTime", {Permanent, Local}};
    Field<std::string> EndTime{this, "endTime", {Permanent, Local}};
    Field<bool> IsAutoEjectedActivityDialog{this, "isAutoEjectedActivityDialog", {Permanent, Local}};
    Field<int> RewardId{this, "rewardId", {Permanent, Local}};
    Field<int> CurVictoryNum{this, "curVictoryNum", {Permanent, Local}};
    Field<int> HighestVictoryNum{this, "highestVictoryNum", {Permanent, Local}};
    Field<int> MaxVictoryNum{this, "maxVictoryNum", {Permanent, Local}};
    ListField<int> ReceivedChests{this, "receivedChests", {Permanent, Local}};
    Field<bool> IsReceivedEnergy{this, "isReceivedEnergy", {Permanent, Local}};
    Field<bool> IsAutoEjectedNoticeDialog{this, "isAutoEjectedNoticeDialog", {Permanent, Local}};
};

// Adds no logic of its own; HighestVictoryNum does not follow CurVictoryNum by itself.
class VictoriesActivity : public IVictoriesActivity {};

}  // namespace zindora::player
