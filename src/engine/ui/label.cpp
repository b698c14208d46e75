/*
 * Turns the label's fields into laid-out text and then into triangles. Layout is the one path to
 * the text's shape: it hands the text, the style built by Style and the present rectangle to
 * `_layout`, which Draw and PreferredSize then read. A changed size or alignment therefore takes
 * effect at the next of these calls. Draw collects glyph corners in the context's scratch buffer,
 * and Flush sends them to the batcher one atlas page at a time.
 */
#include "engine/ui/label.h"

#include <cmath>

#include "engine/ui/font_library.h"
#include "engine/ui/ui_canvas.h"
#include "engine/ui/ui_rect.h"
#include "engine/ui/ui_system.h"

namespace zindora {
namespace {

// Takes the column of an alignment, as VerticalOf takes its row: UpperLeft gives Left here and Top
// there, while MiddleCenter falls to the default in both.
HorizontalAlignment HorizontalOf(Alignment alignment) {
    switch (alignment) {
        case Alignment::UpperLeft:
        case Alignment::MiddleLeft:
        case Alignment::LowerLeft: return HorizontalAlignment::Left;
        case Alignment::UpperRight:
        case Alignment::MiddleRight:
        case Alignment::LowerRight: return HorizontalAlignment::Right;
        default: return HorizontalAlignment::Center;
    }
}

VerticalAlignment VerticalOf(Alignment alignment) {
    switch (alignment) {
        case Alignment::UpperLeft:
        case Alignment::UpperCenter:
        case Alignment::UpperRight: return VerticalAlignment::Top;
        case Alignment::LowerLeft:
        case Alignment::LowerCenter:
        case Alignment::LowerRight: return VerticalAlignment::Bottom;
        default: return VerticalAlignment::Middle;
    }
}

}  // namespace

ZINDORA_COMPONENT(Label);

void Label::Declare(Declaration<Label>& declare) {
    declare.Inherit<UiGraphic>();
    // ApplyStyle goes with this field because the name alone changes nothing on screen; the
    // style's values have to be copied into the other fields.
    declare.Field("style", &Label::_style, &Label::ApplyStyle);
    declare.Field("text", &Label::_text);
    declare.Field("font", &Label::_font);
    declare.Field("fontSize", &Label::_fontSize);
    declare.Field("alignment", &Label::_alignment);
    declare.Field("wrap", &Label::_wrap);
    declare.Field("truncate", &Label::_truncate);
    declare.Field("lineSpacing", &Label::_lineSpacing);
    declare.Field("bestFit", &Label::_bestFit);
    declare.Field("minSize", &Label::_minSize);
    declare.Field("maxSize", &Label::_maxSize);
    declare.Field("richText", &Label::_richText);
    declare.Field("outline", &Label::_outline);
    declare.Field("outlineColor", &Label::_outlineColor);
    declare.Field("outlineWidth", &Label::_outlineWidth);
    declare.Field("shadow", &Label::_shadow);
    declare.Field("shadowColor", &Label::_shadowColor);
    declare.Field("shadowOffset", &Label::_shadowOffset);
    declare.Field("gradient", &Label::_gradient);
    declare.Field("gradientTop", &Label::_gradientTop);
    declare.Field("gradientBottom", &Label::_gradientBottom);
}

// A new path only marks the font as unresolved, and Style looks it up when next asked. The same
// path keeps the font already found, so applying a style again costs no search.
void Label::SetFont(std::string_view path) {
    if (path == _font) return;
    _font = path;
    _fontResolved = false;
}

void Label::SetStyle(std::string_view name) {
    _style = name;
    ApplyStyle();
}

// The values are copied, so the label keeps no tie to the theme's style beyond its name. With no
// name or no interface system the fields stay as they are.
void Label::ApplyStyle() {
    if (_style.empty() || !UiSystem::Exists()) return;
    const NamedTextStyle& style = UiSystem::Get().Theme().TextStyleNamed(_style);
    SetFont(style.font);
    _fontSize = style.size;
    // The best-fit bound is a whole number, so the fraction is dropped: a size of 36.5 gives 36.
    _maxSize = static_cast<int>(style.size);
    SetColor(style.color);
    SetOutline(style.outline);
    SetShadow(style.drop);
    SetGradient(style.gradient);
}

void Label::SetBestFit(bool bestFit, int minSize, int maxSize) {
    _bestFit = bestFit;
    _minSize = minSize;
    _maxSize = maxSize;
}

// An empty value switches the outline off but leaves its last colour and width in the fields.
// SetShadow and SetGradient work the same way.
void Label::SetOutline(std::optional<TextOutline> outline) {
    _outline = outline.has_value();
    if (outline) std::tie(_outlineColor, _outlineWidth) = std::pair(outline->color, outline->width);
}

void Label::SetShadow(std::optional<TextShadow> shadow) {
    _shadow = shadow.has_value();
    if (shadow) std::tie(_shadowColor, _shadowOffset) = std::pair(shadow->color, shadow->offset);
}

void Label::SetGradient(std::optional<TextGradient> gradient) {
    _gradient = gradient.has_value();
    if (gradient) std::tie(_gradientTop, _gradientBottom) = std::pair(gradient->top, gradient->bottom);
}

TextStyle Label::Style() {
    if (!_fontResolved) {
        // Set whatever the search brings, so a null font is remembered too and not sought again at
        // every draw. SetFont with another path clears it.
        _fontResolved = true;
        _resolvedFont = UiSystem::Exists() ? UiSystem::Get().Fonts().Find(_font) : nullptr;
    }
    TextStyle style;
    style.font = _resolvedFont;
    style.size = _fontSize;
    style.color = GetColor();
    style.horizontal = HorizontalOf(_alignment);
    style.vertical = VerticalOf(_alignment);
    style.lineSpacing = _lineSpacing;
    style.wrap = _wrap;
    style.overflow = _truncate ? VerticalOverflow::Truncate : VerticalOverflow::Overflow;
    // Best fit, outline, shadow and gradient are filled in only when their flags are on; otherwise
    // the style keeps its own defaults for them.
    if (_bestFit) style.bestFit = BestFit{_minSize, _maxSize};
    style.richText = _richText;
    if (_outline) style.outline = TextOutline{_outlineColor, _outlineWidth};
    if (_shadow) style.shadow = TextShadow{_shadowColor, _shadowOffset};
    if (_gradient) style.gradient = TextGradient{_gradientTop, _gradientBottom};
    return style;
}

// All three inputs are handed over at each call, because the setters do not tell the layout of a
// change. The result is the label's own object, which the next call updates in place.
TextLayout& Label::Layout() {
    _layout.SetText(_text);
    _layout.SetStyle(Style());
    _layout.SetBox(Rect().LocalRect());
    return _layout;
}

Vec2 Label::PreferredSize() {
    return Layout().PreferredSize();
}

LayoutSizes Label::Sizes() {
    const Vec2 preferred = PreferredSize();
    // Only the preferred size is given; the other two entries keep their defaults.
    return {{}, preferred, {}};
}

void Label::Draw(const UiDrawContext& context) {
    if (context.alpha <= 0.0f) return;
    TextLayout& layout = Layout();
    if (!layout.Style().font) return;
    // The scratch buffer comes with the context and may hold earlier vertices, while the indices
    // below count from its start.
    context.scratch->clear();
    _indices.clear();
    std::uint16_t page = 0;
    for (const TextQuad& quad : layout.Quads()) {
        // A batch has one texture, so a change of page sends what is gathered: pages 0, 0, 1 give
        // a batch of two quads and then one of a single quad. The test for emptiness avoids an
        // empty batch when the first quad is not on page 0.
        if (quad.page != page && !_indices.empty()) Flush(context, page);
        page = quad.page;
        // Read before the corners are added, so it is the index of this quad's first corner; after
        // a Flush it is 0 again.
        const auto first = static_cast<std::uint16_t>(context.scratch->size());
        for (const TextVertex& corner : quad.corners) {
            auto color = corner.color;
            // Only the alpha byte fades with the context, rounded to the nearest: 255 at half
            // alpha is 127.5 and becomes 128.
            color[3] = static_cast<std::uint8_t>(std::lround(static_cast<float>(color[3]) * context.alpha));
            context.scratch->push_back({UiCanvas::Apply(context.toCanvas, corner.position), corner.uv, color,
                                        context.clip, corner.edge});
        }
        // Two triangles share the diagonal from corner 0 to corner 2; a batch's third quad starts
        // at 8 and gives 8, 9, 10 and 8, 10, 11.
        for (const int corner : {0, 1, 2, 0, 2, 3})
            _indices.push_back(static_cast<std::uint16_t>(first + corner));
    }
    // The last page has no change of page after it to send it.
    if (!_indices.empty()) Flush(context, page);
}

// Both buffers are emptied together, since the indices are positions in the scratch buffer and
// mean nothing without it.
void Label::Flush(const UiDrawContext& context, std::uint16_t page) {
    context.batcher->Add(UiSystem::Get().GlyphPage(page), *context.scratch, _indices, context.clip);
    context.scratch->clear();
    _indices.clear();
}

}  // namespace zindora
