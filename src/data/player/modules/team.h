#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"
#include "engine/core/date_time.h"

namespace zindora::player {

/// A team time that nothing uses.
struct ITeam : AbsDataModel {
    Field<DateTime> AskEnergyTime{this, "askEnergyTime", {Save, Local}};
};

class Team : public ITeam {
public:
    Team();
    void InitData() override;
};

}  // namespace zindora::player
