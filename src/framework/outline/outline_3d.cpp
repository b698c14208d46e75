/*
 * Pushes one set of rim settings to the models below a node and switches their rims on and off.
 * The first `Enabled` collects the models and applies the settings before showing anything; later
 * switches reuse that list. Setters only store a value and request an update, which `Update`
 * carries out in a later frame.
 */
#include "framework/outline/outline_3d.h"

#include <algorithm>

#include "engine/core/clock.h"
#include "engine/scene/node.h"

namespace zindora {

ZINDORA_COMPONENT(Outline3D);

namespace {

constexpr float kMaxOutlineWidth = 10.0f;

// Brings a stored number into the enum's range before the cast: -3 gives 0, and 12 gives `Always`.
DepthTest TestOf(int number) {
    return static_cast<DepthTest>(std::clamp(number, 0, static_cast<int>(DepthTest::Always)));
}

}  // namespace

void Outline3D::Declare(Declaration<Outline3D>& declare) {
    declare.Field("maskMode", &Outline3D::maskMode);
    declare.Field("fillMode", &Outline3D::fillMode);
    declare.Field("outlineColor", &Outline3D::outlineColor);
    declare.Field("outlineWidth", &Outline3D::outlineWidth);
    declare.Field("precomputeOutline", &Outline3D::precomputeOutline);
}

DepthTest Outline3D::MaskMode() const {
    return TestOf(maskMode);
}

DepthTest Outline3D::FillMode() const {
    return TestOf(fillMode);
}

void Outline3D::SetMaskMode(DepthTest test) {
    maskMode = static_cast<int>(test);
    RequestUpdate();
}

void Outline3D::SetFillMode(DepthTest test) {
    fillMode = static_cast<int>(test);
    RequestUpdate();
}

void Outline3D::SetOutlineColor(const Color& color) {
    outlineColor = color;
    RequestUpdate();
}

void Outline3D::SetOutlineWidth(float width) {
    outlineWidth = std::clamp(width, 0.0f, kMaxOutlineWidth);
    RequestUpdate();
}

void Outline3D::Enabled() {
    if (!_initFlag) Init();
    ShowOnModels(true);
}

void Outline3D::Disabled() {
    ShowOnModels(false);
}

void Outline3D::Update() {
    // The strict comparison holds a request made in frame 10 until frame 11, so setters called
    // later in frame 10 are still included.
    if (_needsUpdate && Clock::Get().Frame() > _requestFrame) ApplySettings();
}

void Outline3D::Init() {
    _initFlag = true;
    // Runs once, so models added below the node later are not in the list.
    for (MeshView* view : GetNode().GetComponentsInChildren<MeshView>()) _renderers.emplace_back(view);
    // The template's settings hold from the first frame the rim shows.
    ApplySettings();
}

// A hidden model has nothing to show the change on; the next request made while it is shown
// carries every setting at once.
void Outline3D::RequestUpdate() {
    // A pending request keeps its first frame number; renewing it on each call would let a setter
    // called every frame postpone the update for ever.
    if (!GetNode().IsActiveInTree() || _needsUpdate) return;
    _needsUpdate = true;
    _requestFrame = Clock::Get().Frame();
}

void Outline3D::ApplySettings() {
    _needsUpdate = false;
    for (const Ref<MeshView>& renderer : _renderers) {
        // The list outlives its models, so an entry may be null by now and is skipped.
        if (MeshView* view = renderer.Get()) {
            view->SetOutlineColor(outlineColor);
            view->SetOutlineWidth(outlineWidth);
            view->SetOutlineTests(MaskMode(), FillMode());
        }
    }
}

void Outline3D::ShowOnModels(bool on) {
    for (const Ref<MeshView>& renderer : _renderers) {
        if (MeshView* view = renderer.Get()) view->SetOutline(on);
    }
}

}  // namespace zindora
