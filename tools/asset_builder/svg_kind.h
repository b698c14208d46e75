#pragma once

#include <map>
#include <string>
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

/// The skin's colours by name, from the "colors" of the theme file (Skin/theme.json).
using ThemeColors = std::map<std::string, std::string, std::less<>>;

/// Reads the colours of a theme file's text; throws `RecipeError`.
[[nodiscard]] ThemeColors ReadThemeColors(std::string_view themeText);

/// The art with each `var(--name)` replaced by the theme's colour of that name, so that a colour of
/// the skin is written once, in the theme, and the pictures follow it. Throws `RecipeError` at the
/// line of a name the theme lacks.
[[nodiscard]] std::string FillThemeColors(std::string_view text, const ThemeColors& colors);

/// Vector art ".svg" (frames, buttons, backgrounds, the logo) into sprites: a ".png" at twice the
/// interface size, as the sprite library counts its pixels, and a ".slice" with the insets in those
/// pixels. A picture that does not stretch gets zero insets, so that every source makes both files.
/// The theme's colours are filled in first, from the theme file of the source's own asset folder.
class SvgKind : public AssetKind {
public:
    [[nodiscard]] std::string_view SourceExtension() const override { return ".svg"; }
    [[nodiscard]] std::vector<std::string> OutputExtensions() const override { return {".png", ".slice"}; }
    [[nodiscard]] std::vector<BuiltFile> Build(const SourceFile& source) const override;
};

}  // namespace zindora::build
