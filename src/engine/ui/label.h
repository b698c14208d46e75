#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/text/text_layout.h"
#include "engine/ui/layout_element.h"
#include "engine/ui/layout_group.h"
#include "engine/ui/ui_graphic.h"

namespace zindora {

class Font;

/// Text on a rectangle: titles with the game's dark rim and drop, counters, running text on cream
/// panels. The font is named by resource path; the text is shaped and laid out by `TextLayout`, and
/// drawn from the glyph atlas's distance fields, so outlines and any size cost nothing extra.
/// Setting the text it already shows costs nothing, so a counter may set it every frame.
class Label : public UiGraphic, public ILayoutElement {
public:
    static void Declare(Declaration<Label>& declare);

    [[nodiscard]] const std::string& Text() const { return _text; }
    void SetText(std::string_view text) { _text = text; }
    [[nodiscard]] const std::string& FontPath() const { return _font; }
    void SetFont(std::string_view path);
    [[nodiscard]] float FontSize() const { return _fontSize; }
    void SetFontSize(float size) { _fontSize = size; }
    void SetAlignment(Alignment alignment) { _alignment = alignment; }
    void SetWrap(bool wrap) { _wrap = wrap; }
    void SetBestFit(bool bestFit, int minSize, int maxSize);
    void SetRichText(bool richText) { _richText = richText; }
    void SetOutline(std::optional<TextOutline> outline);
    void SetShadow(std::optional<TextShadow> shadow);
    void SetGradient(std::optional<TextGradient> gradient);
    [[nodiscard]] TextStyle Style();
    /// Takes the font, size, colour, outline, drop and gradient of the theme's text style of that
    /// name ("title", "body"...), its size also where a best fit starts; what is set afterwards
    /// overrides it. Throws `Error` for a style the theme lacks. A template writes `style` first on
    /// its element, so that the fields after it win.
    void SetStyle(std::string_view name);
    [[nodiscard]] const std::string& StyleName() const { return _style; }

    /// The size the text wants at its font size, wrapped to the rectangle's width when it wraps.
    [[nodiscard]] Vec2 PreferredSize();
    /// Laid out in the rectangle as it is now, for carets and measures.
    [[nodiscard]] TextLayout& Layout();

    void Draw(const UiDrawContext& context) override;
    [[nodiscard]] LayoutSizes Sizes() override;

private:
    void Flush(const UiDrawContext& context, std::uint16_t page);

    void ApplyStyle();

    std::string _text;
    std::string _style;
    std::string _font;
    float _fontSize = 32.0f;
    Alignment _alignment = Alignment::MiddleCenter;
    bool _wrap = true;
    bool _truncate = false;
    float _lineSpacing = 1.0f;
    bool _bestFit = false;
    int _minSize = 10;
    int _maxSize = 40;
    bool _richText = true;
    bool _outline = false;
    Color _outlineColor = kBlack;
    float _outlineWidth = 2.0f;
    bool _shadow = false;
    Color _shadowColor = kBlack.WithAlpha(0.5f);
    Vec2 _shadowOffset{0.0f, -3.0f};
    bool _gradient = false;
    Color _gradientTop = kWhite;
    Color _gradientBottom = kWhite;

    std::shared_ptr<const Font> _resolvedFont;
    bool _fontResolved = false;
    TextLayout _layout;
    std::vector<std::uint16_t> _indices;
};

}  // namespace zindora
