#pragma once

#include <functional>
#include <vector>

#include "game/park/brushstroke/configuration.h"
#include "game/park/brushstroke/shape_data.h"

namespace zindora::park::brushstroke {

/// One layer's target: its place among the six, its picture, and the cells of it still to clear.
struct TargetData {
    int Index = 0;
    int ModelId = 0;
    int Count = 0;
};

/// The six layers of one brush-stroke game. Each takes a target row of the configuration of its
/// own and a shape of a path length that never falls from one layer to the next (6 to 9 cells at
/// first, at most 24 at the sixth); the path's cells show the target, every other cell one of the
/// row's fillers, drawn anew for each cell.
class LevelData {
public:
    static constexpr int kLayers = 6;
    static constexpr int kFirstCount = 6;
    /// The most cells a layer's path grows by over the one before.
    static constexpr int kMostGrowth = 3;

    /// Reads a shape file for a path length and a shape number; the game's files by default.
    using ShapeLoader = std::function<ShapeData(int count, int number)>;
    /// Hands the next layer's grid to whoever lays it out; the element manager by default.
    using LayerSink = std::function<void(const ShapeData& shape)>;

    LevelData();

    /// Builds the six layers from `cfg` and prepares the first.
    void CreateLevel(const Configuration& cfg);
    /// Moves on to the next layer and hands its grid on; true once no layer is left.
    bool NextLayer();
    /// The layer in play.
    [[nodiscard]] TargetData& GetTarget();

    [[nodiscard]] int CurLayerIndex() const { return _curLayerIndex; }
    [[nodiscard]] const std::vector<TargetData>& TargetDatas() const { return _targets; }
    [[nodiscard]] const std::vector<ShapeData>& Shapes() const { return _shapes; }
    /// The countdown's length: each target cell is worth `factor` seconds.
    [[nodiscard]] int TotalTime(int factor) const;

    ShapeLoader loadShape;
    LayerSink showLayer;

private:
    std::vector<ShapeData> _shapes;
    std::vector<TargetData> _targets;
    int _curLayerIndex = -1;
};

}  // namespace zindora::park::brushstroke
