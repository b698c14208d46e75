#pragma once

#include <span>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/enum_names.h"
#include "engine/scene/component_type.h"
#include "engine/ui/ui_graphic.h"

namespace zindora {

/// Which way a gradient runs across a picture.
ZINDORA_ENUM(GradientType, Vertical, Horizontal);

/// Colours a picture from one end to the other, in place of its own colour and alpha: a banner
/// that darkens towards its foot. The colours stand evenly from 0 (bottom or left) to 1.
class UIGradientColor : public Component, public IMeshEffect {
public:
    static void Declare(Declaration<UIGradientColor>& declare);

    /// The colour at `t`, kept within the ends.
    [[nodiscard]] static Color Evaluate(std::span<const Color> gradient, float t);
    /// Recolours every vertex by its place along the axis; vertices that all stand at one place
    /// take the start of the gradient.
    static void Apply(std::span<UiMeshVertex> vertices, GradientType type, float offset,
                      std::span<const Color> gradient);

    void ModifyMesh(UiMesh& mesh) override;

protected:
    void Created() override;

private:
    GradientType type = GradientType::Vertical;
    /// Shifts the gradient along the axis, -1 to 1.
    float Offset = 0.0f;
    std::vector<Color> gradient{kWhite, kWhite};
};

}  // namespace zindora
