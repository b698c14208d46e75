#pragma once

#include <vector>

#include "data/design/row.h"

namespace zindora::park::brushstroke {

/// The grid of one brush-stroke layer as the level-shape tool writes it: `Row` cells across (x from 0
/// at the left), `Col` down (y from 0 at the top), and `Data[x + y * Row]` 1 on the layer's path, 0
/// elsewhere. A file for a count N holds N ones on one path of side steps that never revisits a cell.
/// Once a layer is built, the level replaces every value by the picture that cell shows.
struct ShapeData {
    ZINDORA_ROW((int, Row), (int, Col), (std::vector<int>, Data));

    /// The value of cell (x, y); nothing outside the grid.
    [[nodiscard]] const int* At(int x, int y) const {
        if (x < 0 || y < 0 || x >= Row || y >= Col) return nullptr;
        const int cell = x + y * Row;
        const auto index = static_cast<size_t>(cell);
        return index < Data.size() ? &Data[index] : nullptr;
    }
};

}  // namespace zindora::park::brushstroke
