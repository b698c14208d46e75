#pragma once

#include "engine/core/color.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// Shades the label on its node from one colour at the top of each glyph to another at its bottom:
/// the golden titles and numbers of festival skins, whose colours the festival's data may replace.
/// Both colours multiply the label's own, so a white label shows them as they are.
class TextVerticalGradientTwoColor : public Component {
public:
    static void Declare(Declaration<TextVerticalGradientTwoColor>& declare);

    void SetColorTop(const Color& color);
    void SetColorBottom(const Color& color);

    Color colorTop = kWhite;
    Color colorBottom = kBlack;

protected:
    void Enabled() override { Apply(); }
    void Disabled() override;

private:
    void Apply() const;
};

}  // namespace zindora
