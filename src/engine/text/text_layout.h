#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/text/glyph_atlas.h"
#include "engine/text/rich_text.h"
#include "engine/text/shaped_text.h"
#include "engine/text/text_style.h"

namespace zindora {

/// One corner of a glyph quad.
struct TextVertex {
    /// Interface units, y up, around the box's origin.
    Vec2 position{};
    /// On the quad's atlas page; v = 0 is the page's first row.
    Vec2 uv{};
    /// sRGB with straight alpha.
    std::array<std::uint8_t, 4> color{};
    /// The distance-field value at which this quad's shape ends (see `GlyphAtlas`): 0.5 for the
    /// glyph itself, lower for its outline and drop.
    float edge = 0.5f;
};

/// A glyph, its outline or its drop. Quads come in drawing order: every drop, every outline, then
/// every glyph. Corners run bottom-left, bottom-right, top-right, top-left: two triangles 0-1-2, 0-2-3.
struct TextQuad {
    std::array<TextVertex, 4> corners;
    std::uint16_t page = 0;
};

/// The text of one label, laid out in its box: shaped once for each text, broken into lines and
/// fitted whenever the style or the box changes, and turned into quads only when they are asked for.
/// Setting what is already set changes nothing, so a label may set its text every frame for free.
class TextLayout {
public:
    void SetText(std::string_view text);
    void SetStyle(const TextStyle& style);
    /// The label's rectangle around its pivot, in interface units.
    void SetBox(const Rect& box);

    [[nodiscard]] const std::string& Text() const { return _text; }
    [[nodiscard]] const TextStyle& Style() const { return _style; }
    [[nodiscard]] const Rect& Box() const { return _box; }

    /// At the style's size: the widest line with no wrapping, and the height of the text wrapped to
    /// the box's width (or not at all when the style does not wrap).
    [[nodiscard]] Vec2 PreferredSize();
    /// The font size drawn at: the style's, or the one that best fit chose.
    [[nodiscard]] float FontSize();
    /// The widest line and the lines' height, as drawn.
    [[nodiscard]] Vec2 Size();
    [[nodiscard]] int LineCount();
    /// The plain text of a line as drawn, with the blanks it broke after; empty past the last.
    [[nodiscard]] std::string_view LineText(int line);
    /// Characters, not bytes, of the text without its tags.
    [[nodiscard]] int CharacterCount();

    /// Where a text field's caret stands before the character (0 to `CharacterCount()`): as tall as
    /// its line, and no wider.
    [[nodiscard]] Rect Caret(int character);
    /// The caret place nearest to a point in the box, for a tap into a text field.
    [[nodiscard]] int CharacterAt(Vec2 point);

    /// Rasterises new glyphs into the current `GlyphAtlas`.
    [[nodiscard]] std::span<const TextQuad> Quads();
    /// Changes whenever `Quads()` would give something new, so a renderer knows to upload again.
    [[nodiscard]] std::uint32_t Revision() const { return _revision; }

private:
    struct Line {
        size_t begin = 0;
        size_t end = 0;
        float width = 0.0f;
        float ascent = 0.0f;
        float descent = 0.0f;
        Vec2 pen{};
    };

    /// A glyph where it stands, before it becomes quads.
    struct Placed {
        AtlasGlyph atlas;
        Vec2 origin{};
        float size = 0.0f;
        /// Interface units by which its font thickens it.
        float boldness = 0.0f;
        Color color;
    };

    void Shape();
    void Arrange();
    /// Breaks the lines for one font size; false when a word had to be split to fit the width.
    bool Break(float size, float width, std::vector<Line>& lines) const;
    void EndLine(size_t begin, size_t end, float size, std::vector<Line>& lines) const;
    [[nodiscard]] bool Fits(float size);
    [[nodiscard]] float GlyphSize(const ShapedGlyph& glyph, float size) const;
    [[nodiscard]] float LineHeight(const Line& line) const;
    [[nodiscard]] Vec2 Extent(const std::vector<Line>& lines) const;
    void Truncate();
    void PlaceLines(std::vector<Line>& lines) const;
    /// The caret's x on the line before the character; the line's end when it lies further on.
    [[nodiscard]] float PenBefore(const Line& line, std::uint32_t character) const;
    void Place();
    void BuildQuads();
    void AddLayer(Vec2 offset, float expandWidth, const Color& color, bool gradient);
    void Changed();

    std::string _text;
    TextStyle _style;
    Rect _box;
    std::uint32_t _revision = 0;

    bool _shaped = false;
    bool _arranged = false;
    bool _preferredKnown = false;
    bool _quadsBuilt = false;

    RichText _rich;
    ShapedText _shapedText;
    std::vector<Line> _lines;
    std::vector<Line> _trial;
    float _fontSize = 0.0f;
    Vec2 _preferred{};
    std::vector<Placed> _placed;
    std::vector<TextQuad> _quads;
};

}  // namespace zindora
