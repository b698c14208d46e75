#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The step of the level-start booster streak.
struct IBooster : AbsDataModel {
    Field<int> CurGear{this, "curGear", {Save, Remote}};
};

class Booster : public IBooster {};

}  // namespace zindora::player
