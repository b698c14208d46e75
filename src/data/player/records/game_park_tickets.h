#pragma once

#include "data/design/row.h"
#include "engine/core/enum_names.h"

namespace zindora::park {

/// The mini-games; the name keys the tickets and names the scene.
ZINDORA_ENUM(GameParkType, MagicCube = 0, BrushstrokeEliminate = 1);

/// The tickets of one mini-game: plays left today, the day of the last refill, and whether its guide
/// is still to be shown.
struct GameParkTickets {
    static constexpr int kPlaysPerDay = 3;

    ZINDORA_ROW((int, playCount, kPlaysPerDay), (int, day), (bool, playFirst, true));
};

}  // namespace zindora::park
