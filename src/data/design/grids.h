#pragma once

#include <string>
#include <vector>

#include "framework/extend/array_extend.h"

namespace zindora {

/// Two-dimensional tables of design data beside `IntGrid`, written as arrays of equal-length arrays.
using FloatGrid = std::vector<std::vector<float>>;
using TextList = std::vector<std::string>;

}  // namespace zindora
