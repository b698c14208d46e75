#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "engine/text/text_style.h"

namespace zindora {

/// A text style as the theme names it ("title", "button", "body"...): everything about a label's
/// look but its box, so that templates say what a text is and the theme says how that looks.
struct NamedTextStyle {
    std::string font;
    float size = 32.0f;
    Color color = kWhite;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> drop;
    std::optional<TextGradient> gradient;
};

/// The interface's theme: the one file that holds every colour, size and text style of the skin,
/// read once from the assets on first use. Templates name its text styles; code asks for its colours
/// and sizes by name, so that a change of look is a change of that file alone.
///
///     {"colors": {"green": "#8ff03c"}, "sizes": {"target": 88},
///      "textStyles": {"title": {"size": 50, "color": "#ffffff", "outline": {"color": "#3a1180",
///                     "width": 4}, "drop": {"color": "#2a0a66aa", "offset": [0, -4]}}}}
class UiTheme {
public:
    static constexpr std::string_view kThemeFile = "Skin/theme.json";

    /// Throws `Error` for a style the theme does not have.
    [[nodiscard]] const NamedTextStyle& TextStyleNamed(std::string_view name);
    [[nodiscard]] std::optional<Color> ColorNamed(std::string_view name);
    [[nodiscard]] std::optional<float> SizeNamed(std::string_view name);

    /// Reads a theme from its text; throws `Error` naming what is wrong. For tests and the loader.
    void Read(std::string_view text);

private:
    void Load();

    bool _loaded = false;
    std::map<std::string, NamedTextStyle, std::less<>> _textStyles;
    std::map<std::string, Color, std::less<>> _colors;
    std::map<std::string, float, std::less<>> _sizes;
};

}  // namespace zindora
