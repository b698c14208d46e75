/*
 * Data only: one time held as text, which callers set and interpret, as the class adds no logic.
 */
#pragma once

#include <cstdint>
#include <string>

#include "data/player/abs_data_model.h"
#include "data/player/field.h"

namespace zindora::player {

/// The daily sign board.
struct ISignBoard : AbsDataModel {
    Field<std::string> LastReceiveTime{this, "lastReceiveTime", {Permanent, Local}};
};

class SignBoard : public ISignBoard {};

}  // namespace zindora::player
