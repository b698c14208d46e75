/*
 * Places items of given sizes in rows centred on x = 0, either wrapped into several rows or kept
 * in one. Wrapped rows yield top-left corners running down from y = 0, while the single row yields
 * centres along x.
 */
#include "engine/ui/centered_layout.h"

#include <algorithm>

namespace zindora {

CenteredRows LayOutCenteredRows(float width, Vec2 spacing, std::span<const Vec2> itemSizes) {
    CenteredRows result;
    result.positions.resize(itemSizes.size());
    float rowTop = 0.0f;
    std::size_t rowStart = 0;
    while (rowStart < itemSizes.size()) {
        // The row takes items while they and the gaps between them stay within the width.
        float rowWidth = itemSizes[rowStart].x;
        float rowHeight = itemSizes[rowStart].y;
        std::size_t rowEnd = rowStart + 1;
        for (; rowEnd < itemSizes.size(); ++rowEnd) {
            const float wider = rowWidth + spacing.x + itemSizes[rowEnd].x;
            if (wider > width) break;
            rowWidth = wider;
            rowHeight = std::max(rowHeight, itemSizes[rowEnd].y);
        }
        float x = -rowWidth * 0.5f;
        for (std::size_t i = rowStart; i < rowEnd; ++i) {
            // Half a gap lies above each row and half below, so the height counts one full gap per
            // row.
            result.positions[i] = {x, rowTop - spacing.y * 0.5f};
            x += itemSizes[i].x + spacing.x;
        }
        rowTop -= rowHeight + spacing.y;
        result.height += rowHeight + spacing.y;
        rowStart = rowEnd;
    }
    return result;
}

float WidthForColumns(float itemWidth, float spacingX, int columns) {
    return itemWidth * static_cast<float>(columns) + spacingX * static_cast<float>(columns - 1);
}

std::vector<float> LayOutCenteredRow(float spacing, std::span<const float> widths) {
    float total = 0.0f;
    for (const float width : widths) total += width;
    // The guard matters because the unsigned size minus one would wrap around for an empty span.
    if (!widths.empty()) total += spacing * static_cast<float>(widths.size() - 1);
    std::vector<float> centres;
    centres.reserve(widths.size());
    float left = -total * 0.5f;
    for (const float width : widths) {
        // Widths 40 and 20 with spacing 10 total 70, giving centres -15 and 25.
        centres.push_back(left + width * 0.5f);
        left += width + spacing;
    }
    return centres;
}

}  // namespace zindora
