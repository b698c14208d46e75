/*
 * Poses the canvas node so that UI units fit the world, keeps the canvas registered with the UI
 * system while it is enabled, and gives the matrix from nodes below into canvas units.
 */
#include "engine/ui/ui_canvas.h"

#include "engine/ui/ui_system.h"

namespace zindora {

ZINDORA_COMPONENT(UiCanvas);

void UiCanvas::Declare(Declaration<UiCanvas>& declare) {
    declare.Field("size", &UiCanvas::_size);
}

void UiCanvas::SetSize(Vec2 size) {
    _size = size;
}

void UiCanvas::Created() {
    // A quarter turn about x lays UI y along world z; the scale makes 100 units a world unit.
    GetNode().SetLocalPose(GetNode().LocalPosition(), RotationFromAngles({90.0f, 0.0f, 0.0f}),
                           Vec3(1.0f / kUiUnitsPerWorldUnit));
}

void UiCanvas::Enabled() {
    if (UiSystem::Exists()) UiSystem::Get().AddCanvas(*this);
}

void UiCanvas::Disabled() {
    if (UiSystem::Exists()) UiSystem::Get().RemoveCanvas(*this);
}

Node& UiCanvas::AddWorldRoot(std::string name) {
    Node& root = GetNode().AddChild(std::move(name));
    // Mirrors the pose from Created: the turns of 90 and -90 degrees cancel, and so do the two
    // scales, whose product is 1.
    root.SetLocalPose(Vec3(0.0f), RotationFromAngles({-90.0f, 0.0f, 0.0f}), Vec3(kUiUnitsPerWorldUnit));
    return root;
}

Mat4 UiCanvas::ToCanvas(const Node& node) const {
    // Read from the right: node to world, then world to canvas.
    return glm::inverse(GetNode().WorldMatrix()) * node.WorldMatrix();
}

UiCanvas* UiCanvas::Of(const Node& node) {
    // Inactive parents are included, so a node finds its canvas even while that is switched off.
    return node.GetComponentInParent<UiCanvas>(Inactive::Include);
}

}  // namespace zindora
