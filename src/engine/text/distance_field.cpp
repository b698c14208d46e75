#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace zindora {
namespace {

constexpr float kFar = std::numeric_limits<float>::max();

/// How far a pixel's centre lies from the outline through it, outside positive, for a pixel of
/// `coverage` (between 0 and 1) crossed by a straight edge whose unit normal is (`gx`, `gy`).
float EdgeDistance(float gx, float gy, float coverage) {
    gx = std::abs(gx);
    gy = std::abs(gy);
    if (gx < gy) std::swap(gx, gy);
    if (gx == 0.0f) return 0.5f - coverage;
    // Near the pixel's corners the covered part is a triangle, between them a trapezoid.
    const float corner = 0.5f * gy / gx;
    if (coverage < corner) return 0.5f * (gx + gy) - std::sqrt(2.0f * gx * gy * coverage);
    if (coverage < 1.0f - corner) return (0.5f - coverage) * gx;
    return -0.5f * (gx + gy) + std::sqrt(2.0f * gx * gy * (1.0f - coverage));
}

}  // namespace

void DistanceField::Make(std::span<const std::uint8_t> coverage, int width, int height, int pitch,
                         int spread) {
    _width = width + 2 * spread;
    _height = height + 2 * spread;
    Seed(coverage, width, height, pitch, spread);
    Sweep();

    _values.resize(_nearest.size());
    const float scale = 128.0f / static_cast<float>(spread);
    for (size_t index = 0; index < _nearest.size(); ++index) {
        const float distance = std::sqrt(_nearest[index].squared);
        const float signedDistance = _coverage[index] > 0.5f ? distance : -distance;
        _values[index] =
            static_cast<std::uint8_t>(std::lround(std::clamp(128.0f + signedDistance * scale, 0.0f, 255.0f)));
    }
}

void DistanceField::Seed(std::span<const std::uint8_t> coverage, int width, int height, int pitch,
                         int spread) {
    const auto count = static_cast<size_t>(_width) * static_cast<size_t>(_height);
    _coverage.assign(count, 0.0f);
    for (int row = 0; row < height; ++row) {
        const std::uint8_t* source = coverage.data() + static_cast<std::ptrdiff_t>(row) * pitch;
        float* target = &_coverage[static_cast<size_t>(row + spread) * static_cast<size_t>(_width) +
                                   static_cast<size_t>(spread)];
        for (int column = 0; column < width; ++column)
            target[column] = static_cast<float>(source[column]) / 255.0f;
    }

    _nearest.assign(count, Nearest{0.0f, 0.0f, kFar});
    const auto at = [&](int x, int y) {
        if (x < 0 || y < 0 || x >= _width || y >= _height) return 0.0f;
        return _coverage[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
    };
    // The bitmap lies `spread` pixels in from every side, so only its own pixels can touch the outline.
    for (int y = spread - 1; y <= spread + height; ++y) {
        for (int x = spread - 1; x <= spread + width; ++x) {
            const float here = at(x, y);
            Nearest& nearest =
                _nearest[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
            if (here > 0.0f && here < 1.0f) {
                // A partly covered pixel: the outline crosses it, across the coverage's gradient.
                constexpr float kDiagonal = 0.70710678f;
                float gx = -at(x - 1, y - 1) - kDiagonal * 2.0f * at(x - 1, y) - at(x - 1, y + 1) +
                           at(x + 1, y - 1) + kDiagonal * 2.0f * at(x + 1, y) + at(x + 1, y + 1);
                float gy = -at(x - 1, y - 1) - kDiagonal * 2.0f * at(x, y - 1) - at(x + 1, y - 1) +
                           at(x - 1, y + 1) + kDiagonal * 2.0f * at(x, y + 1) + at(x + 1, y + 1);
                const float length = std::hypot(gx, gy);
                if (length > 0.0f) {
                    gx /= length;
                    gy /= length;
                }
                // The gradient points inwards; a centre outside the outline has it ahead.
                const float distance = EdgeDistance(gx, gy, here);
                nearest = {gx * distance, gy * distance, distance * distance};
                continue;
            }
            // A fully covered pixel beside a bare one: the outline runs along the side between them.
            const bool inside = here >= 1.0f;
            constexpr int kSides[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
            for (const auto& side : kSides) {
                const float beside = at(x + side[0], y + side[1]);
                if (inside ? beside <= 0.0f : beside >= 1.0f) {
                    nearest = {0.5f * static_cast<float>(side[0]), 0.5f * static_cast<float>(side[1]), 0.25f};
                    break;
                }
            }
        }
    }
}

void DistanceField::Offer(Nearest& to, const Nearest& from, float stepX, float stepY) {
    if (from.squared == kFar) return;
    const float dx = from.dx + stepX;
    const float dy = from.dy + stepY;
    const float squared = dx * dx + dy * dy;
    if (squared < to.squared) to = {dx, dy, squared};
}

void DistanceField::Sweep() {
    const auto cell = [&](int x, int y) -> Nearest& {
        return _nearest[static_cast<size_t>(y) * static_cast<size_t>(_width) + static_cast<size_t>(x)];
    };
    // Down the rows, each taking from the row above and its left, then from its right.
    for (int y = 0; y < _height; ++y) {
        for (int x = 0; x < _width; ++x) {
            Nearest& here = cell(x, y);
            if (x > 0) Offer(here, cell(x - 1, y), -1.0f, 0.0f);
            if (y > 0) {
                Offer(here, cell(x, y - 1), 0.0f, -1.0f);
                if (x > 0) Offer(here, cell(x - 1, y - 1), -1.0f, -1.0f);
                if (x + 1 < _width) Offer(here, cell(x + 1, y - 1), 1.0f, -1.0f);
            }
        }
        for (int x = _width - 2; x >= 0; --x) Offer(cell(x, y), cell(x + 1, y), 1.0f, 0.0f);
    }
    // Then up, each taking from the row below and its right, then from its left.
    for (int y = _height - 1; y >= 0; --y) {
        for (int x = _width - 1; x >= 0; --x) {
            Nearest& here = cell(x, y);
            if (x + 1 < _width) Offer(here, cell(x + 1, y), 1.0f, 0.0f);
            if (y + 1 < _height) {
                Offer(here, cell(x, y + 1), 0.0f, 1.0f);
                if (x + 1 < _width) Offer(here, cell(x + 1, y + 1), 1.0f, 1.0f);
                if (x > 0) Offer(here, cell(x - 1, y + 1), -1.0f, 1.0f);
            }
        }
        for (int x = 1; x < _width; ++x) Offer(cell(x, y), cell(x - 1, y), -1.0f, 0.0f);
    }
}

}  // namespace zindora
