/*
 * Overwrites the vertex colours of a graphic's mesh with a blend along one axis. Created asks for
 * the mesh to be rebuilt; ModifyMesh hands the vertices to Apply, which turns each position into a
 * share of the extent and lets Evaluate pick the colour.
 */
#include "framework/ui/ui_gradient_color.h"

#include <algorithm>
#include <cmath>

namespace zindora {

ZINDORA_COMPONENT(UIGradientColor);

void UIGradientColor::Declare(Declaration<UIGradientColor>& declare) {
    declare.Field("GradientType", &UIGradientColor::type);
    declare.Field("Offset", &UIGradientColor::Offset);
    declare.Field("gradient", &UIGradientColor::gradient);
}

void UIGradientColor::Created() {
    if (auto* graphic = GetComponent<UiGraphic>()) graphic->SetVerticesDirty();
}

Color UIGradientColor::Evaluate(std::span<const Color> gradient, float t) {
    if (gradient.empty()) return kWhite;
    if (gradient.size() == 1) return gradient.front();
    // Three colours and a `t` of 0.25 give 0.5, halfway between the first and second. At 1 `low`
    // is already the last index, so `high` is held there rather than read past the end.
    const float along = std::clamp(t, 0.0f, 1.0f) * static_cast<float>(gradient.size() - 1);
    const auto low = static_cast<std::size_t>(std::floor(along));
    const std::size_t high = std::min(low + 1, gradient.size() - 1);
    return Mix(gradient[low], gradient[high], along - static_cast<float>(low));
}

void UIGradientColor::Apply(std::span<UiMeshVertex> vertices, GradientType type, float offset,
                            std::span<const Color> gradient) {
    if (vertices.empty()) return;
    const auto along = [type](const UiMeshVertex& vertex) {
        return type == GradientType::Vertical ? vertex.position.y : vertex.position.x;
    };
    const auto [lowest, highest] = std::minmax_element(
        vertices.begin(), vertices.end(),
        [&along](const UiMeshVertex& a, const UiMeshVertex& b) { return along(a) < along(b); });
    const float from = along(*lowest);
    const float extent = along(*highest) - from;
    for (UiMeshVertex& vertex : vertices) {
        // With vertices from -50 to 50, one at 0 has a share of 0.5; an offset of 0.2 makes that
        // 0.3, which moves the colours towards the far end.
        const float share = extent > 0.0f ? (along(vertex) - from) / extent : 0.0f;
        vertex.color = Evaluate(gradient, share - offset);
    }
}

void UIGradientColor::ModifyMesh(UiMesh& mesh) {
    if (!IsActiveAndEnabled()) return;
    Apply(mesh.vertices, type, Offset, gradient);
}

}  // namespace zindora
