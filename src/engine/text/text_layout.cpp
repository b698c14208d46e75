/*
 * Lays out one label lazily: the setters only mark results as stale, and the getters rebuild what
 * they need. Shape makes glyphs independent of size, Arrange chooses the font size and breaks,
 * truncates and places the lines, and Quads turns the visible glyphs into textured rectangles.
 * Each stage relies on the one before, so getters that need lines call Arrange first, which itself
 * calls Shape. Measurements that must not disturb the finished lines go into the scratch list
 * _trial.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/text/font.h"

namespace zindora {
namespace {

/// Rounding in sums of advances must not push a text that fits onto a second line.
constexpr float kSlack = 0.01f;
constexpr float kUnbounded = std::numeric_limits<float>::infinity();
/// The field's value on the outline itself, as the rasteriser writes it.
constexpr float kEdgeLevel = 128.0f;

// Rounds to the nearest step after clamping, so 0.5 becomes 128 and 1.7 becomes 255.
std::array<std::uint8_t, 4> Bytes(const Color& color) {
    const auto byte = [](float channel) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(channel, 0.0f, 1.0f) * 255.0f));
    };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

}  // namespace

void TextLayout::SetText(std::string_view text) {
    if (text == _text) return;
    _text.assign(text);
    _shaped = false;
    Changed();
}

void TextLayout::SetStyle(const TextStyle& style) {
    if (style == _style) return;
    // Only the font and the markup switch affect the glyphs; other style changes reuse them. The
    // flag is never set to true here, since a new text may still be waiting to be shaped.
    if (style.font != _style.font || style.richText != _style.richText) _shaped = false;
    _style = style;
    Changed();
}

void TextLayout::SetBox(const Rect& box) {
    if (box == _box) return;
    _box = box;
    Changed();
}

void TextLayout::Changed() {
    _arranged = false;
    _preferredKnown = false;
    _quadsBuilt = false;
    ++_revision;
}

Vec2 TextLayout::PreferredSize() {
    if (_preferredKnown) return _preferred;
    Shape();
    // Measures at the style's size even with best fit on. Unbounded width breaks only at line
    // breaks in the text, which gives the natural width; a wrapping style then takes just its
    // height from a second pass at the box's width.
    Break(_style.size, kUnbounded, _trial);
    _preferred = Extent(_trial);
    if (_style.wrap) {
        Break(_style.size, _box.Size().x, _trial);
        _preferred.y = Extent(_trial).y;
    }
    _preferredKnown = true;
    return _preferred;
}

float TextLayout::FontSize() {
    Arrange();
    return _fontSize;
}

Vec2 TextLayout::Size() {
    Arrange();
    return Extent(_lines);
}

int TextLayout::LineCount() {
    Arrange();
    return static_cast<int>(_lines.size());
}

std::string_view TextLayout::LineText(int line) {
    Arrange();
    if (line < 0 || line >= static_cast<int>(_lines.size())) return {};
    const std::vector<ShapedGlyph>& glyphs = _shapedText.Glyphs();
    // A line's end is the index of the next line's first glyph, so that glyph's cluster is where
    // the line's bytes stop; past the last glyph it is the end of the text. The returned view
    // points into _rich and goes stale when the text is read again.
    const auto byteAt = [&](size_t glyph) {
        return glyph < glyphs.size() ? glyphs[glyph].cluster : _rich.plain.size();
    };
    const Line& found = _lines[static_cast<size_t>(line)];
    const size_t begin = byteAt(found.begin);
    return std::string_view(_rich.plain).substr(begin, byteAt(found.end) - begin);
}

int TextLayout::CharacterCount() {
    Shape();
    return _shapedText.CharacterCount();
}

Rect TextLayout::Caret(int character) {
    Arrange();
    // EndLine reads the font's metrics, so the empty line made below needs a font.
    if (!_style.font) return {};
    const Line* line = nullptr;
    if (_lines.empty()) {
        // An empty field still shows where typing will begin.
        _trial.clear();
        EndLine(0, 0, _fontSize, _trial);
        PlaceLines(_trial);
        line = &_trial.front();
    } else {
        const std::vector<ShapedGlyph>& glyphs = _shapedText.Glyphs();
        // Character numbers rise along the glyphs, so the first line whose last glyph reaches the
        // wanted one holds it. With characters 0 to 4 on one line and 5 to 9 on the next, caret 5
        // stands at the start of the second. A place past the end falls to the last line.
        const auto reaches = [&](const Line& candidate) {
            return candidate.end > candidate.begin &&
                   glyphs[candidate.end - 1].character >= static_cast<std::uint32_t>(character);
        };
        const auto found = std::find_if(_lines.begin(), _lines.end(), reaches);
        line = found != _lines.end() ? &*found : &_lines.back();
    }
    const float x = PenBefore(*line, static_cast<std::uint32_t>(std::max(character, 0)));
    return {{x, line->pen.y - line->descent}, {x, line->pen.y + line->ascent}};
}

int TextLayout::CharacterAt(Vec2 point) {
    Arrange();
    if (_lines.empty()) return 0;
    // With y pointing up, this skips lines whose bottom edge lies above the point. A point above
    // the text thus picks the first line, and one below it the last.
    const auto below = [&](const Line& line) { return point.y < line.pen.y - line.descent; };
    auto line = std::find_if_not(_lines.begin(), _lines.end(), below);
    if (line == _lines.end()) line = std::prev(_lines.end());
    const std::vector<ShapedGlyph>& glyphs = _shapedText.Glyphs();
    float pen = line->pen.x;
    for (size_t i = line->begin; i < line->end; ++i) {
        const float advance = glyphs[i].advance * GlyphSize(glyphs[i], _fontSize);
        // A line break at the end of a line has no advance. Answering with its own number keeps
        // the caret before the break, where going on would give the start of the next line.
        const bool closing = i + 1 == line->end && glyphs[i].advance == 0.0f;
        if (closing || point.x < pen + advance * 0.5f) return static_cast<int>(glyphs[i].character);
        pen += advance;
    }
    const bool last = std::next(line) == _lines.end();
    return last ? CharacterCount() : static_cast<int>(glyphs[std::next(line)->begin].character);
}

float TextLayout::PenBefore(const Line& line, std::uint32_t character) const {
    const std::vector<ShapedGlyph>& glyphs = _shapedText.Glyphs();
    float pen = line.pen.x;
    for (size_t i = line.begin; i < line.end && glyphs[i].character < character; ++i) {
        pen += glyphs[i].advance * GlyphSize(glyphs[i], _fontSize);
    }
    return pen;
}

std::span<const TextQuad> TextLayout::Quads() {
    Arrange();
    if (!_quadsBuilt) {
        Place();
        BuildQuads();
        _quadsBuilt = true;
    }
    return _quads;
}

void TextLayout::Shape() {
    if (_shaped) return;
    // Has to come before shaping, because each glyph stores an index into the spans written here.
    ReadRichText(_text, _style.richText, _rich);
    _shapedText.Shape(_rich, _style.font.get());
    _shaped = true;
}

void TextLayout::Arrange() {
    if (_arranged) return;
    Shape();
    const float width = _style.wrap ? _box.Size().x : kUnbounded;
    _fontSize = _style.size;
    // Binary search over whole sizes, taking for granted that a text which fits at one size fits
    // at smaller ones. From 10 to 40 with 22 the largest that fits, it tries 25, 17, 21, 23 and
    // 22. If nothing fits, the smallest size stays.
    if (_style.bestFit) {
        const int smallest = std::min(_style.bestFit->min, _style.bestFit->max);
        int low = smallest;
        int high = _style.bestFit->max;
        _fontSize = static_cast<float>(smallest);
        while (low <= high) {
            const int middle = low + (high - low) / 2;
            if (Fits(static_cast<float>(middle))) {
                _fontSize = static_cast<float>(middle);
                low = middle + 1;
            } else {
                high = middle - 1;
            }
        }
    }
    Break(_fontSize, width, _lines);
    // Runs before placing, so that vertical alignment uses the height of the lines that are kept.
    Truncate();
    PlaceLines(_lines);
    _arranged = true;
}

void TextLayout::PlaceLines(std::vector<Line>& lines) const {
    const float height = Extent(lines).y;
    float top = _style.vertical == VerticalAlignment::Top      ? _box.max.y
                : _style.vertical == VerticalAlignment::Bottom ? _box.min.y + height
                                                               : _box.Center().y + height * 0.5f;
    for (Line& line : lines) {
        // With ascent 30, descent 10 and a spacing of 1.5, the line takes 60; half of the extra 20
        // goes above, and the baseline lies 40 below the top.
        const float lineHeight = LineHeight(line);
        const float x = _style.horizontal == HorizontalAlignment::Left ? _box.min.x
                        : _style.horizontal == HorizontalAlignment::Right
                            ? _box.max.x - line.width
                            : _box.Center().x - line.width * 0.5f;
        // Extra spacing is shared above and below, so a single spaced line stays centred.
        line.pen = {x, top - (lineHeight - line.ascent - line.descent) * 0.5f - line.ascent};
        top -= lineHeight;
    }
}

bool TextLayout::Fits(float size) {
    // A size that splits a word counts as not fitting, even when the box could hold the pieces.
    const bool whole = Break(size, _style.wrap ? _box.Size().x : kUnbounded, _trial);
    const Vec2 extent = Extent(_trial);
    return whole && extent.x <= _box.Size().x + kSlack && extent.y <= _box.Size().y + kSlack;
}

// Fills each line greedily and goes back to the last allowed break when a glyph overflows. Text
// without glyphs gives no lines at all. Since begin, lastBreak, pen and inked describe the line
// being filled, they are reset together whenever a line ends.
bool TextLayout::Break(float size, float width, std::vector<Line>& lines) const {
    lines.clear();
    const std::vector<ShapedGlyph>& glyphs = _shapedText.Glyphs();
    if (glyphs.empty() && !_shapedText.EndsWithLineBreak()) return true;
    bool whole = true;
    size_t begin = 0;
    size_t lastBreak = 0;
    float pen = 0.0f;
    bool inked = false;
    for (size_t i = 0; i < glyphs.size(); ++i) {
        const ShapedGlyph& glyph = glyphs[i];
        if (i > begin && glyph.mustBreakBefore) {
            EndLine(begin, i, size, lines);
            begin = lastBreak = i;
            pen = 0.0f;
            inked = false;
        }
        if (i > begin && glyph.breakBefore) lastBreak = i;
        const float advance = glyph.advance * GlyphSize(glyph, size);
        // Blanks never overflow, so they hang past the edge, and a line accepts its first visible
        // glyph however wide. That also guarantees that each line moves forward. With glyphs 10
        // wide and a width of 50, "abc def" overflows at "e", ends the line after the space and
        // resumes at "d"; "abcdef" has no break to return to, so it is split before "f" and the
        // result is false.
        if (!glyph.blank && inked && pen + advance > width + kSlack) {
            const bool atWord = lastBreak > begin;
            whole = whole && atWord;
            const size_t end = atWord ? lastBreak : i;
            EndLine(begin, end, size, lines);
            begin = lastBreak = end;
            pen = 0.0f;
            inked = false;
            // The glyphs after the break start the next line; go through them again.
            i = end - 1;
            continue;
        }
        pen += advance;
        inked = inked || !glyph.blank;
    }
    EndLine(begin, glyphs.size(), size, lines);
    // A final line break has no glyph after it to carry mustBreakBefore, so its empty line is
    // added here.
    if (_shapedText.EndsWithLineBreak()) EndLine(glyphs.size(), glyphs.size(), size, lines);
    return whole;
}

void TextLayout::EndLine(size_t begin, size_t end, float size, std::vector<Line>& lines) const {
    Line& line = lines.emplace_back();
    line.begin = begin;
    line.end = end;
    const std::vector<ShapedGlyph>& glyphs = _shapedText.Glyphs();
    float pen = 0.0f;
    float tallest = begin == end ? size : 0.0f;
    for (size_t i = begin; i < end; ++i) {
        const float glyphSize = GlyphSize(glyphs[i], size);
        pen += glyphs[i].advance * glyphSize;
        // Trailing blanks move the pen but not the width, so they do not shift centred or
        // right-aligned text.
        if (!glyphs[i].blank) line.width = pen;
        tallest = std::max(tallest, glyphSize);
    }
    if (tallest == 0.0f) tallest = size;
    // Uses the main font's metrics even for glyphs from a fallback, so a change of font does not
    // alter the line's height.
    line.ascent = _style.font->Ascent() * tallest;
    line.descent = _style.font->Descent() * tallest;
}

// A factor follows the size being tried, while an absolute size does not: 80% at 40 gives 32, but
// a span of 40 stays 40 through the whole best-fit search.
float TextLayout::GlyphSize(const ShapedGlyph& glyph, float size) const {
    const RichSpan& span = _rich.spans[glyph.span];
    if (!span.size) return size;
    return span.sizeIsFactor ? size * *span.size : *span.size;
}

float TextLayout::LineHeight(const Line& line) const {
    return (line.ascent + line.descent) * _style.lineSpacing;
}

Vec2 TextLayout::Extent(const std::vector<Line>& lines) const {
    Vec2 extent{};
    for (const Line& line : lines) {
        extent.x = std::max(extent.x, line.width);
        extent.y += LineHeight(line);
    }
    return extent;
}

void TextLayout::Truncate() {
    if (_style.overflow != VerticalOverflow::Truncate) return;
    float height = 0.0f;
    size_t kept = 0;
    while (kept < _lines.size()) {
        height += LineHeight(_lines[kept]);
        // The first line is kept even when it is too tall. In a box 100 high, lines of 40 add up
        // to 40, 80 and 120, so two remain.
        if (kept > 0 && height > _box.Size().y + kSlack) break;
        ++kept;
    }
    _lines.resize(kept);
}

void TextLayout::Place() {
    _placed.clear();
    if (_lines.empty()) return;
    GlyphAtlas& atlas = GlyphAtlas::Get();
    const std::vector<ShapedGlyph>& glyphs = _shapedText.Glyphs();
    for (const Line& line : _lines) {
        Vec2 pen = line.pen;
        for (size_t i = line.begin; i < line.end; ++i) {
            const ShapedGlyph& glyph = glyphs[i];
            const float size = GlyphSize(glyph, _fontSize);
            // The size test matters later too, since AddLayer divides by the size. Skipped glyphs
            // still advance the pen below.
            if (!glyph.blank && size > 0.0f) {
                const AtlasGlyph& atlasGlyph = atlas.Glyph(*glyph.font, glyph.glyph);
                const RichSpan& span = _rich.spans[glyph.span];
                // A span replaces the style's colour but not its fading: the two alphas are
                // multiplied.
                const Color color =
                    span.color ? span.color->WithAlpha(span.color->a * _style.color.a) : _style.color;
                if (atlasGlyph.pixels.width > 0)
                    _placed.push_back(
                        {atlasGlyph, pen + glyph.offset * size, size, glyph.font->Boldness() * size, color});
            }
            pen.x += glyph.advance * size;
        }
    }
}

void TextLayout::BuildQuads() {
    _quads.clear();
    const float outline = _style.outline ? _style.outline->width : 0.0f;
    // The shadow is widened by the outline too, so it matches the outlined shape. The layers are
    // added back to front.
    if (_style.shadow) AddLayer(_style.shadow->offset, outline, _style.shadow->color, false);
    if (_style.outline) AddLayer({}, outline, _style.outline->color, false);
    AddLayer({}, 0.0f, kWhite, true);
}

void TextLayout::AddLayer(Vec2 offset, float expandWidth, const Color& color, bool face) {
    constexpr float kSpread = GlyphAtlas::kSpreadPixels;
    constexpr float kEm = GlyphAtlas::kEmPixels;
    const float page = static_cast<float>(GlyphAtlas::Get().PageSize());
    for (const Placed& placed : _placed) {
        // The field reaches `kSpread` pixels beyond the outline; a quad keeps one pixel more than
        // its shape needs, for smoothing.
        const float expand = std::min((expandWidth + placed.boldness) / placed.size * kEm, kSpread - 1.0f);
        const float inset = kSpread - expand - 1.0f;
        const PixelRect& pixels = placed.atlas.pixels;
        const Vec2 uvMin =
            Vec2{static_cast<float>(pixels.x) + inset, static_cast<float>(pixels.y) + inset} / page;
        const Vec2 uvMax = Vec2{static_cast<float>(pixels.x + pixels.width) - inset,
                                static_cast<float>(pixels.y + pixels.height) - inset} /
                           page;
        // The plane is trimmed by the same inset as the texture coordinates, measured in ems, so
        // the glyph is not stretched.
        const Vec2 low = placed.origin + offset + (placed.atlas.plane.min + inset / kEm) * placed.size;
        const Vec2 high = placed.origin + offset + (placed.atlas.plane.max - inset / kEm) * placed.size;
        // Lowering the threshold widens the shape. No expansion gives 128/255, about 0.5;
        // expanding by half the spread gives 64/255, about 0.25.
        const float edge = (kEdgeLevel - expand * kEdgeLevel / kSpread) / 255.0f;

        // Shadow and outline take on the glyph's alpha, so they fade along with it.
        Color bottom = color.WithAlpha(color.a * placed.color.a);
        Color top = bottom;
        if (face) {
            bottom = top = placed.color;
            if (_style.gradient) {
                // The gradient runs over the height of each glyph's own quad, not over the line or
                // the label.
                top = placed.color * _style.gradient->top;
                bottom = placed.color * _style.gradient->bottom;
            }
        }
        TextQuad& quad = _quads.emplace_back();
        quad.page = placed.atlas.page;
        // Rows on the page run downwards while y runs up, so the lower corners take the larger v.
        quad.corners[0] = {{low.x, low.y}, {uvMin.x, uvMax.y}, Bytes(bottom), edge};
        quad.corners[1] = {{high.x, low.y}, {uvMax.x, uvMax.y}, Bytes(bottom), edge};
        quad.corners[2] = {{high.x, high.y}, {uvMax.x, uvMin.y}, Bytes(top), edge};
        quad.corners[3] = {{low.x, high.y}, {uvMin.x, uvMin.y}, Bytes(top), edge};
    }
}

}  // namespace zindora
