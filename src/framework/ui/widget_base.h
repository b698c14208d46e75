#pragma once

#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/ui/canvas_area.h"

namespace zindora {

/// Which of the screen's scale factors a widget follows.
ZINDORA_ENUM(EnumMode, None, ScaleX, ScaleY, ScaleMin, ScaleMax);
/// Whether the factor reaches both axes or one.
ZINDORA_ENUM(EnumRule, Uniform, notUniform, notUniformX, notUniformY);

/// Grows a piece of interface with a screen longer or wider than the one it was drawn for: a
/// background that must still cover a tall phone, a bar that spans a wide tablet. Its scale and its
/// rectangle's size each follow the factors that the scene manager measured at start.
class WidgetBase : public Component {
public:
    static void Declare(Declaration<WidgetBase>& declare);

    /// The factors along x and y for a mode and a rule.
    [[nodiscard]] static Vec2 Factors(EnumMode mode, EnumRule rule, const UiScaleFactors& scale);

protected:
    void Created() override;

private:
    EnumRule kScaleRule = EnumRule::Uniform;
    EnumMode kScaleMode = EnumMode::None;
    EnumMode kSizeMode = EnumMode::None;
};

}  // namespace zindora
