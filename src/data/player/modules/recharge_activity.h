/*
 * Data only: one issue's times, state, spending total and rewards received, with no logic to keep
 * them in step. Code that starts another issue has to reset the fields itself.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The spending rewards.
struct IRechargeActivity : AbsDataModel {
    ListField<int> ReceivedRewards{this, "receivedRewards", {Permanent, Local}};
    Field<std::string> Issue{this, "issue", {Permanent, Local}};
    // A float sum of many small amounts can drift, so compare it with thresholds rather than for
    // equality.
    Field<float> CumulativeRecharge{this, "cumulativeRecharge", {Permanent, Local}};
    Field<std::string> StartTime{this, "startTime", {Permanent, Local}};
    Field<std::string> EndTime{this, "endTime", {Permanent, Local}};
    Field<int> ActivityState{this, "activityState", {Permanent, Local}};
    Field<int> RewardGroupId{this, "rewardGroupId", {Permanent, Local}};
};

class RechargeActivity : public IRechargeActivity {};

}  // namespace zindora::player
