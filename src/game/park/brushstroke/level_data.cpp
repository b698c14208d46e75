/*
 * Draws the layers of a game and tracks which is in play. CreateLevel pairs a target row with a
 * shape file for each layer, replaces the shape's marks with picture numbers and calls NextLayer,
 * which passes each grid to showLayer. The targets' counts are changed from outside through
 * GetTarget.
 */
#include "game/park/brushstroke/level_data.h"

#include <string>

#include <nlohmann/json.hpp>

#include "data/design/json_io.h"
#include "engine/core/error.h"
#include "engine/core/format.h"
#include "framework/extend/array_extend.h"
#include "framework/extend/mmath.h"
#include "framework/resources/load_mgr.h"
#include "game/park/brushstroke/element_mgr.h"

namespace zindora::park::brushstroke {

namespace {

// Count 8 and number 2 read Shape8_2. A missing file throws, since a layer without a shape cannot
// be played.
ShapeData LoadShapeFile(int count, int number) {
    const std::string path = Format("BrushstrokeEliminate/LevelShapes/Shape{0}_{1}", count, number);
    const Json document = LoadMgr::LoadJson(path);
    if (json_io::IsNull(document)) throw Error("no level shape {}", path);
    ShapeData shape;
    ReadJson(document, shape);
    return shape;
}

}  // namespace

LevelData::LevelData()
    : loadShape(LoadShapeFile),
      showLayer([](const ShapeData& shape) { ElementMgr::I().SetShapeCfg(shape); }) {}

void LevelData::CreateLevel(const Configuration& cfg) {
    _shapes.clear();
    _targets.clear();
    // A copy, because PopRFast takes the row out of the list; cfg keeps its rows for the next
    // game.
    std::vector<std::vector<int>> rows = cfg.TargetId;
    int count = kFirstCount;
    for (int layer = 0; layer < kLayers; ++layer) {
        // The upper bound is exclusive, so growth is 0 to 3.
        count += MMath::Random(0, kMostGrowth + 1);
        // A length without an entry falls back to a bound of 1.
        const auto bound = cfg.ShapeCount.find(std::to_string(count));
        const int number = MMath::Random(1, bound != cfg.ShapeCount.end() ? bound->second : 1);
        const std::vector<int> row = ListExtend::PopRFast(rows);
        _targets.push_back({layer, row.at(0), count});
        ShapeData shape = loadShape(count, number);
        const int fillers = static_cast<int>(row.size());
        // With the row {7, 3, 5}, a cell marked 1 becomes 7 and any other becomes 3 or 5.
        for (auto cell = shape.Data.rbegin(); cell != shape.Data.rend(); ++cell) {
            *cell = *cell == 1 ? row[0] : row.at(static_cast<size_t>(MMath::Random(1, fillers)));
        }
        _shapes.push_back(std::move(shape));
    }
    // NextLayer steps forward first, so -1 leads to layer 0.
    _curLayerIndex = -1;
    (void)NextLayer();
}

// From layer 5 the index goes to 6: nothing is shown, the result is true, and GetTarget throws
// from then on.
bool LevelData::NextLayer() {
    ++_curLayerIndex;
    if (_curLayerIndex < static_cast<int>(_shapes.size()) && showLayer) {
        showLayer(_shapes[static_cast<size_t>(_curLayerIndex)]);
    }
    return _curLayerIndex >= static_cast<int>(_shapes.size());
}

TargetData& LevelData::GetTarget() {
    if (_curLayerIndex < 0 || _curLayerIndex >= static_cast<int>(_targets.size())) {
        throw Error("no layer in play ({})", _curLayerIndex);
    }
    return _targets[static_cast<size_t>(_curLayerIndex)];
}

// Sums the counts as they are now, so it gives the full time only before cells are cleared: 60
// cells at factor 3 make 180.
int LevelData::TotalTime(int factor) const {
    int cells = 0;
    for (const TargetData& target : _targets) cells += target.Count;
    return cells * factor;
}

}  // namespace zindora::park::brushstroke
