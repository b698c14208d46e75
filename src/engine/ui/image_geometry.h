#pragma once

#include <cstdint>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/ui/ui_mesh.h"

namespace zindora {

/// A picture packed in an atlas. Our art is rasterised at twice its size, so two sprite pixels make
/// one UI unit at native size.
struct SpriteFrame {
    static constexpr float kPixelsPerUnit = 2.0f;

    /// The picture's region of the atlas, from 0 to 1 with rows from the top: min is its top-left corner.
    Rect uv{{0.0f, 0.0f}, {1.0f, 1.0f}};
    Vec2 pixelSize{};
    /// The nine-slice borders in sprite pixels: left, bottom, right, top. Zero where it does not stretch.
    Vec4 border{};

    [[nodiscard]] Vec2 NativeSize() const { return pixelSize / kPixelsPerUnit; }
    /// The atlas point for a point of the picture given as fractions of it from its bottom-left.
    [[nodiscard]] Vec2 AtlasUv(Vec2 fraction) const {
        return {uv.min.x + fraction.x * uv.Size().x, uv.max.y - fraction.y * uv.Size().y};
    }
    [[nodiscard]] bool HasBorder() const { return border != Vec4{}; }
};

ZINDORA_ENUM(ImageType, Simple, Sliced, Filled);
ZINDORA_ENUM(FillMethod, Horizontal, Vertical, Radial90, Radial180, Radial360);
/// Where a fill starts: an edge for linear, half and full turns, a corner for a quarter turn.
ZINDORA_ENUM(FillOrigin, Left, Right, Bottom, Top, BottomLeft, TopLeft, TopRight, BottomRight);

/// How an image lays its sprite into its rectangle: stretched, nine-sliced, or filled part way as
/// progress bars, timers and energy rings are.
struct ImageShape {
    ImageType type = ImageType::Simple;
    /// Simple and filled images keep the sprite's proportions, centred in the rectangle.
    bool preserveAspect = false;
    /// A simple image keeps the sprite's proportions and fills the whole rectangle, showing the
    /// sprite's middle and cutting what lies beyond the rectangle: a background on any screen's shape.
    bool cover = false;
    /// A sliced image without its middle is a frame.
    bool fillCenter = true;
    FillMethod fillMethod = FillMethod::Radial360;
    FillOrigin fillOrigin = FillOrigin::Bottom;
    /// From 0 (nothing drawn) to 1 (all of it); values outside are clamped.
    float fillAmount = 1.0f;
    bool fillClockwise = true;
};

/// Appends the image's triangles for the rectangle `rect` (in the node's own space) to `mesh`.
void BuildImageMesh(const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape, const Color& color,
                    UiMesh& mesh);

/// The part of `rect` that the sprite covers: all of it, unless the proportions are kept inside it.
[[nodiscard]] Rect DrawnRect(const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape);

/// The atlas coordinates drawn at `point`, or nothing when the image does not cover it.
[[nodiscard]] std::optional<Vec2> UvAt(const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape,
                                       Vec2 point);

/// The alpha channel of an atlas, kept in memory for the images that take taps only where they are
/// opaque. Rows run from the top, as in the picture.
struct AlphaMap {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;

    /// From 0 to 1 at the nearest pixel; 0 outside the map.
    [[nodiscard]] float At(Vec2 uv) const;
};

/// True when the image is at least `threshold` opaque at `point`. A threshold of 0 or less makes
/// every point of the rectangle count, as for an image without the test.
[[nodiscard]] bool AlphaHitTest(const Rect& rect, const SpriteFrame& sprite, const ImageShape& shape,
                                const AlphaMap& atlasAlpha, Vec2 point, float threshold);

}  // namespace zindora
