/*
 * Turns a grid of numbers into text and picks an index by weight. Weight draws a number below the
 * total and hands it to WeightAt, which does the pick without chance.
 */
#include "framework/extend/array_extend.h"

#include <numeric>

namespace zindora {

std::string ArrayExtend::ToStr(const IntGrid& grid, char one, char two) {
    std::string text;
    for (size_t row = 0; row < grid.size(); ++row) {
        if (row > 0) text += one;
        for (size_t column = 0; column < grid[row].size(); ++column) {
            if (column > 0) text += two;
            text += std::to_string(grid[row][column]);
        }
    }
    return text;
}

int ArrayExtend::Weight(std::span<const int> weights) {
    const int total = std::accumulate(weights.begin(), weights.end(), 0);
    return WeightAt(weights, MMath::Random(total));
}

int ArrayExtend::WeightAt(std::span<const int> weights, int r) {
    int sum = 0;
    for (size_t index = 0; index < weights.size(); ++index) {
        sum += weights[index];
        // Weights 2, 3, 5 have running sums 2, 5, 10: r = 2 picks index 0, r = 3 picks index 1 and
        // r = 6 picks index 2.
        if (sum >= r) return static_cast<int>(index);
    }
    return 0;
}

}  // namespace zindora
