#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "data/design/row.h"
#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The short battle pass's whole state, saved as one record.
struct ShortBattlePassData {
    ZINDORA_ROW((std::string, Issue), (std::string, StartTime), (std::string, EndTime),
                (std::string, CoolingEndTime), (int, ActivityState), (std::vector<int>, RewardsState),
                (int, RewardGroupId), (int, Score), (int, Grade, 1), (int, ResidualExp), (int, Duration));
};

/// The short battle pass.
struct IShortBattlePass : AbsDataModel {
    Field<ShortBattlePassData> Data{this, "data", {Save, Remote}};
};

class ShortBattlePass : public IShortBattlePass {};

}  // namespace zindora::player
