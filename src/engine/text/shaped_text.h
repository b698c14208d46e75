#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/rich_text.h"

namespace zindora {

class Font;

/// One glyph in the order of the text, sized for a font size of one.
struct ShapedGlyph {
    std::uint32_t glyph = 0;
    /// The first byte of its character in the plain text, and that character's place among them.
    std::uint32_t cluster = 0;
    std::uint32_t character = 0;
    /// The font of the chain that drew it.
    const Font* font = nullptr;
    std::uint16_t span = 0;
    float advance = 0.0f;
    Vec2 offset{};
    /// A line may start here, or must (after a line break).
    bool breakBefore = false;
    bool mustBreakBefore = false;
    /// Takes room but draws nothing, and hangs past the edge at the end of a line.
    bool blank = false;
};

/// A text turned into glyphs once, so that laying it out at any size or width needs no shaping.
/// Each character comes from the first font of the chain that has it; spaces and marks stay with
/// the run they are in, and what no font has is the main font's missing-glyph box.
class ShapedText {
public:
    /// No font shapes nothing.
    void Shape(const RichText& text, const Font* font);

    [[nodiscard]] const std::vector<ShapedGlyph>& Glyphs() const { return _glyphs; }
    [[nodiscard]] int CharacterCount() const { return _characters; }
    /// The text ends in a line break, so an empty line follows it.
    [[nodiscard]] bool EndsWithLineBreak() const { return _endsWithLineBreak; }

private:
    void ShapeRun(std::string_view plain, size_t begin, size_t end, const Font& font);
    /// Adds what each glyph's character says: breaks, blanks, spans and counts.
    void Annotate(const RichText& text);

    std::vector<ShapedGlyph> _glyphs;
    std::vector<char> _breaks;
    int _characters = 0;
    bool _endsWithLineBreak = false;
};

}  // namespace zindora
