#pragma once

#include "engine/core/enum_names.h"

namespace zindora {

/// Where the level being played stands; every part of the play scene reads it.
ZINDORA_ENUM(GameStatus, None = 0, Waiting = 1, Playing = 2, Victory = 3, Failure = 4);

}  // namespace zindora
