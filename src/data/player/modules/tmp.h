#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// A flag that nothing uses.
struct ITmp : AbsDataModel {
    Field<bool> FirstDay{this, "firstDay", {None, Local}};
};

class Tmp : public ITmp {};

}  // namespace zindora::player
