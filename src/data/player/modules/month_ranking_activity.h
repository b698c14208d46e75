#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "data/player/records/ranking_data.h"

namespace zindora::player {

/// The monthly star ranking.
struct IMonthRankingActivity : AbsDataModel {
    Field<bool> IsAutoEjected{this, "isAutoEjected", {Save, Local}};
    Field<bool> IsReceived{this, "isReceived", {Save, Remote}};
    Field<bool> IsCanReceive{this, "isCanReceive", {Save, Local}};
    Field<bool> IsAvailable{this, "isAvailable", {Save, Local}};
    Field<std::string> Issue{this, "issue", {Save, Remote}};
    Field<int> State{this, "state", {Save, Local}};
    Field<std::string> StartTime{this, "startTime", {Save, Local}};
    Field<std::string> EndTime{this, "endTime", {Save, Local}};
    ListField<month_ranking::RankingData> PersonalMonthStarRankingDatas{
        this, "personalMonthStarRankingDatas", {Save, Local}};
    Field<int> RewardCfgGroupId{this, "rewardCfgGroupId", {Save, Local}, 1};
};

/// The monthly star ranking, whose reward group cycles.
class MonthRankingActivity : public IMonthRankingActivity {
public:
    /// The next reward group, from the last back to the first.
    void UpdateRewardCfgGroupId();
};

}  // namespace zindora::player
