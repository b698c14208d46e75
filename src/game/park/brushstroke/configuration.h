#pragma once

#include <string>
#include <vector>

#include "data/design/row.h"
#include "engine/core/ordered_map.h"

namespace zindora::park::brushstroke {

/// The brush-stroke game's tuning, read once a game from "BrushstrokeEliminate/Configuration".
/// Each `TargetId` row is a target picture followed by the pictures that may fill the rest of its
/// layer; `ShapeCount["N"]` is one more than the number of shape files for a path of N cells, which
/// the level-shape tool writes beside the shapes.
struct Configuration {
    using Rows = std::vector<std::vector<int>>;
    using Counts = OrderedMap<std::string, int>;

    ZINDORA_ROW((int, TotalTimeFactor), (int, DeductTime), (Rows, TargetId), (Counts, ShapeCount));

    static constexpr const char* kPath = "BrushstrokeEliminate/Configuration";
};

}  // namespace zindora::park::brushstroke
