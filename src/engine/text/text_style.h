#pragma once

#include <memory>
#include <optional>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace zindora {

class Font;

enum class HorizontalAlignment { Left, Center, Right };
enum class VerticalAlignment { Top, Middle, Bottom };

/// What happens to lines that run below the box: they show, or they are left out (the first line
/// always shows, so that a box drawn too small still says something).
enum class VerticalOverflow { Overflow, Truncate };

/// A dark rim around every glyph, the look of the game's titles and buttons. Its alpha is
/// multiplied by the text's, so that a fading label takes its rim along.
struct TextOutline {
    Color color = kBlack;
    /// In interface units, whatever the font size.
    float width = 2.0f;

    bool operator==(const TextOutline&) const = default;
};

/// A copy of the text (with its outline) drawn beneath it, offset: the game's drop.
struct TextShadow {
    Color color = kBlack.WithAlpha(0.5f);
    Vec2 offset{0.0f, -3.0f};

    bool operator==(const TextShadow&) const = default;
};

/// Each glyph shades from one colour at its top to another at its bottom; both multiply the text's
/// own colour.
struct TextGradient {
    Color top = kWhite;
    Color bottom = kWhite;

    bool operator==(const TextGradient&) const = default;
};

/// The font size shrinks from `max` towards `min`, a whole unit at a time, until the text fits its box.
struct BestFit {
    int min = 10;
    int max = 40;

    bool operator==(const BestFit&) const = default;
};

/// How a label draws its text. Sizes are in interface units; `size` is the em.
struct TextStyle {
    std::shared_ptr<const Font> font;
    float size = 32.0f;
    Color color = kWhite;
    HorizontalAlignment horizontal = HorizontalAlignment::Center;
    VerticalAlignment vertical = VerticalAlignment::Middle;
    /// Multiplies the distance from one baseline to the next.
    float lineSpacing = 1.0f;
    /// Breaks lines to the box's width; otherwise only line breaks in the text start new lines.
    bool wrap = true;
    VerticalOverflow overflow = VerticalOverflow::Overflow;
    std::optional<BestFit> bestFit;
    /// Reads colour, size and line break tags; off, they show as they are written.
    bool richText = true;
    std::optional<TextOutline> outline;
    std::optional<TextShadow> shadow;
    std::optional<TextGradient> gradient;

    bool operator==(const TextStyle&) const = default;
};

}  // namespace zindora
