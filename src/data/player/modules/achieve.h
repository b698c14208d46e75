#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/achieve_type.h"
#include "data/player/field.h"

namespace zindora::player {

/// The achievement counters, levels and hidden tips.
struct IAchieve : AbsDataModel {
    MapField<std::string, int> ReachDatas{this, "reachDatas", {Save, Remote}};
    MapField<std::string, int> AchieveDatas{this, "achieveDatas", {Save, Remote}};
    MapField<std::string, bool> TipsDatas{this, "tipsDatas", {Save, Remote}};
};

/// The achievements' progress by type and row id.
class Achieve : public IAchieve {
public:
    [[nodiscard]] int GetReachData(AchieveType type) const;
    void SetReachData(AchieveType type, int value);
    [[nodiscard]] int GetAchiveData(int id) const;
    void SetAchieveData(int id, int level);
    [[nodiscard]] bool GetTipsData(int id) const;
    void SetTipsData(int id, bool hidden);
};

}  // namespace zindora::player
