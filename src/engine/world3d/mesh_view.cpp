/*
 * Draws a shared model at its node, with an optional outline. The path in `mesh` is turned into a
 * model pointer once, by `Resolve`, and `Collect` uses just that pointer. The outline settings are
 * plain fields that can be written without the setters, so `Collect` limits them again.
 */
#include "engine/world3d/mesh_view.h"

#include <algorithm>

#include "engine/scene/node.h"
#include "engine/world3d/world3d.h"

namespace zindora {

ZINDORA_COMPONENT(MeshView);

namespace {

constexpr float kMaxOutlineWidth = 10.0f;
constexpr int kLastDepthTest = static_cast<int>(DepthTest::Always);

DepthTest TestOf(int number) {
    // Clamping keeps the cast within the enumerators: 42 becomes `Always` and -1 becomes the test
    // numbered 0.
    return static_cast<DepthTest>(std::clamp(number, 0, kLastDepthTest));
}

}  // namespace

void MeshView::Declare(Declaration<MeshView>& declare) {
    declare.Field("mesh", &MeshView::mesh);
    declare.Field("tint", &MeshView::tint);
    declare.Field("outline", &MeshView::outline);
    declare.Field("outlineColor", &MeshView::outlineColor);
    declare.Field("outlineWidth", &MeshView::outlineWidth);
    declare.Field("maskMode", &MeshView::maskMode);
    declare.Field("fillMode", &MeshView::fillMode);
    declare.Field("castShadows", &MeshView::castShadows);
}

void MeshView::SetMesh(std::string path) {
    mesh = std::move(path);
    // Without this reset `Resolve` would keep the previous model, because it acts only on a null
    // pointer. Assigning `mesh` directly after a model was found therefore changes nothing drawn.
    _model = nullptr;
    Resolve();
}

const MeshData* MeshView::Data() const {
    Resolve();
    return _model != nullptr ? &_model->data : nullptr;
}

void MeshView::SetOutlineWidth(float width) {
    outlineWidth = std::clamp(width, 0.0f, kMaxOutlineWidth);
}

void MeshView::SetOutlineTests(DepthTest mask, DepthTest fill) {
    maskMode = static_cast<int>(mask);
    fillMode = static_cast<int>(fill);
}

void MeshView::Collect(WorldDrawList& list, LayerMask cameraMask) const {
    const LayerMask layer = LayerBit(GetNode().Layer());
    // A model without an id has nothing to draw, though `Data` can still return its vertices.
    if ((layer & cameraMask) == 0 || _model == nullptr || !_model->id) return;
    MeshItem item{*_model->id, GetNode().WorldMatrix(), tint, layer, std::nullopt, castShadows};
    if (outline) {
        item.outline = Outline{outlineColor, std::clamp(outlineWidth, 0.0f, kMaxOutlineWidth),
                               TestOf(maskMode), TestOf(fillMode)};
    }
    list.AddMesh(item);
}

void MeshView::Created() {
    Resolve();
}

void MeshView::Enabled() {
    World3D::Get().Draw().Add(*this, *this);
}

void MeshView::Disabled() {
    if (World3D::Exists()) World3D::Get().Draw().Remove(*this);
}

void MeshView::Resolve() const {
    if (_model == nullptr && !mesh.empty()) _model = &World3D::Get().Resources().Mesh(mesh);
}

}  // namespace zindora
