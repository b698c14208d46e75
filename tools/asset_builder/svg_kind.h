#pragma once

#include <string_view>
#include <vector>

#include "asset_builder/asset_kind.h"
#include "engine/core/math.h"

namespace zindora::build {

/// What the root of a vector picture says about the sprite made from it: its size in interface
/// units and the nine-slice insets, written once in the picture itself so that the art and the
/// stretching cannot disagree.
struct SvgFacts {
    Vec2 size{};
    /// Insets in interface units, left, bottom, right, top: `data-slice` on the root, one number for
    /// all four sides or four. Zero where the picture does not stretch.
    Vec4 slice{};
};

/// Reads the root's facts and checks that the file is well-formed XML. Throws `RecipeError`.
[[nodiscard]] SvgFacts ReadSvgFacts(std::string_view text);

/// Vector art ".svg" (frames, buttons, backgrounds, the logo) into sprites: a ".png" at twice the
/// interface size, as the sprite library counts its pixels, and a ".slice" with the insets in those
/// pixels. A picture that does not stretch gets zero insets, so that every source makes both files.
class SvgKind : public AssetKind {
public:
    [[nodiscard]] std::string_view SourceExtension() const override { return ".svg"; }
    [[nodiscard]] std::vector<std::string> OutputExtensions() const override { return {".png", ".slice"}; }
    [[nodiscard]] std::vector<BuiltFile> Build(const SourceFile& source) const override;
};

}  // namespace zindora::build
