#pragma once

#include "engine/core/enum_names.h"

namespace zindora {

/// What a kind of piece does when three of it fuse; the same numbers as the model rows' `type`.
ZINDORA_ENUM(ElementType, Ordinary = 1, Hint = 2, AddTime = 3, Refresh = 4, Destroy = 5, Freeze = 6, Star = 7,
             Gold = 8, Fill = 9, Assimilation = 10);

}  // namespace zindora
