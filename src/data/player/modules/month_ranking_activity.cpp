/*
 * Steps the reward group through 1 to the number of configured groups: with 3 groups, 3 or
 * anything higher goes back to 1.
 */
#include "data/player/modules/month_ranking_activity.h"

#include "data/design/data_cfg.h"

namespace zindora::player {

void MonthRankingActivity::UpdateRewardCfgGroupId() {
    const int groups = static_cast<int>(DataCfg::cfgMonthRankingActivityRewardGroups.size());
    RewardCfgGroupId = RewardCfgGroupId.Get() < groups ? RewardCfgGroupId.Get() + 1 : 1;
}

}  // namespace zindora::player
