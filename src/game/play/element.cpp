/*
 * Drives one piece on the board or in the tray: its size, outline, layer, physics freeze and
 * tweens. Make picks the class for a type, and Init ties the object to a scene node and resets its
 * state; the other methods work on that node until Destroy lets it go. Tweens and delayed calls
 * belong to the node's id, so ClearAnim stops them together, and the selection methods call it
 * before they start new ones. After Destroy, the methods that need the node or its body do
 * nothing.
 */
#include "game/play/element.h"

#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "engine/world3d/body.h"
#include "engine/world3d/cube_view.h"
#include "engine/world3d/mesh_view.h"
#include "framework/outline/outline_3d.h"
#include "framework/resources/load_mgr.h"
#include "game/play/game_scene_config.h"
#include "game/play/level_data.h"

namespace zindora {
namespace {

constexpr float kSelectSeconds = 0.2f;
constexpr float kHighlightBackSeconds = 0.5f;

/// Falls straight down: neither sideways nor turning.
constexpr Freeze kVerticalOnly = Freeze::PositionX | Freeze::PositionZ | Freeze::Rotation;
/// May turn and fall, but not drift sideways.
constexpr Freeze kNoHorizontalDrift = Freeze::PositionX | Freeze::PositionZ;

/// A piece in the tray casts no shadow from the sun, which would fall beside its slot: its slot
/// lays a shadow right under it instead.
void SetLayerBelow(Node& node, int layer) {
    // Layer and shadow change together for the whole subtree, so a piece that leaves the tray for
    // another layer casts its shadow again.
    node.SetLayer(layer);
    const bool casts = layer != ElementLayer::kTray;
    if (auto* mesh = node.GetComponent<MeshView>()) mesh->castShadows = casts;
    if (auto* cube = node.GetComponent<CubeView>()) cube->castShadows = casts;
    for (int i = 0; i < node.ChildCount(); ++i) SetLayerBelow(node.Child(i), layer);
}

}  // namespace

std::unique_ptr<Element> Element::Make(ElementType type) {
    switch (type) {
        case ElementType::Hint: return std::make_unique<HintElement>();
        case ElementType::AddTime: return std::make_unique<AddTimeElement>();
        case ElementType::Refresh: return std::make_unique<RefreshElement>();
        case ElementType::Destroy: return std::make_unique<DestroyElement>();
        case ElementType::Freeze: return std::make_unique<FrozenElement>();
        case ElementType::Star: return std::make_unique<StarElement>();
        case ElementType::Gold: return std::make_unique<GoldElement>();
        case ElementType::Fill: return std::make_unique<FillElement>();
        case ElementType::Assimilation: return std::make_unique<AssimilationElement>();
        // Ordinary and values outside the enum both end at the return below, so an unknown config
        // type still gives a usable piece.
        case ElementType::Ordinary: break;
    }
    return std::make_unique<OrdinaryElement>();
}

void Element::Init(Node& parentNode, Node& self, const cfgModel& config) {
    DefaultParentNode = &parentNode;
    Self = &self;
    Config = config;
    Type = static_cast<ElementType>(config.type);
    IsSelected = false;
    IsLocked = false;
    IsGuided = false;
    IsPlaced = false;
    IsFree = false;
    ScaleBase = GameSceneConfig::kDefaultScale;
    _body = self.GetComponent<Body>();
    Node* model = self.FindChild("Model");
    _outline = model != nullptr ? model->GetComponent<Outline3D>() : nullptr;
    // Flag and outline are set directly, because SetLine returns early when the flag already has
    // the wanted value.
    _lineOn = false;
    if (_outline) _outline->SetEnabled(false);
    // Only noted, not written to the node: SetLayer compares with this value, so the node has to
    // come in on the board layer.
    _layer = ElementLayer::kBoard;
    SetScale(1.0f);
    // The method Freeze hides the enum of the same name inside the class, so the enum needs its
    // namespace. The call must come after _body is set, or it has no effect.
    Freeze(zindora::Freeze::None);
    AddEffect();
}

bool Element::IsFirstLevel() const {
    const LevelData* data = LevelMgr::Data.get();
    // Without level data the answer is false, and pieces get the normal freedom to turn.
    return data != nullptr && data->Type == LevelType::Ordinary && data->Lv == 1;
}

void Element::AddEffect() {
    if (!Self) return;
    if (Node* effect = LoadMgr::LoadRes("Effect/Element_Special_Effect", *Self)) {
        effect->SetLocalPosition(Vec3{0.0f});
        effect->SetLocalRotation(Quat{1.0f, 0.0f, 0.0f, 0.0f});
    }
}

void Element::Highlight(bool isLight) {
    ClearAnim();
    if (isLight) SetLine(true);
    ScaleToSize(isLight ? ScaleBase * GameSceneConfig::kSelectedScale : ScaleBase,
                isLight ? kSelectSeconds : kHighlightBackSeconds);
}

void Element::Selected() {
    // Also drops a release still pending from FallDown, which would otherwise undo the full freeze
    // set below.
    ClearAnim();
    SetLine(true);
    IsSelected = true;
    Freeze(zindora::Freeze::All);
    // IsGuided decides the layer here, so it has to be set before the piece is selected.
    SetLayer(IsGuided ? ElementLayer::kGuided : ElementLayer::kBoard);
}

void Element::SelectedByAnim(Callback<> callback) {
    Selected();
    Tween grow = ScaleToSize(ScaleBase * GameSceneConfig::kSelectedScale, kSelectSeconds);
    if (callback) grow.OnComplete(std::move(callback));
}

// Stops the tweens and clears the flag, but leaves outline, freeze and size alone.
// CancelSelectedByAnim and FallDown put those back themselves.
void Element::CancelSelected() {
    ClearAnim();
    IsSelected = false;
}

void Element::CancelSelectedByAnim(float duration) {
    CancelSelected();
    SetLine(false);
    // In the first level the piece stays upright and in its column even after it is let go.
    Freeze(IsFirstLevel() ? kVerticalOnly : zindora::Freeze::None);
    ScaleToSize(ScaleBase, duration);
}

void Element::FallDown(float duration, Callback<> callback) {
    CancelSelected();
    SetLine(false);
    if (IsFirstLevel()) {
        Freeze(kVerticalOnly);
    } else {
        Freeze(kNoHorizontalDrift);
        // Holds the piece in its column for the first fifth of the fall, 0.1 s of a 0.5 s one,
        // then frees it. This has to come after CancelSelected, whose ClearAnim would remove the
        // delayed call.
        DelayCall(duration / 5.0f, Callback<>(Self.Get(), [this] { Freeze(zindora::Freeze::None); }));
    }
    Tween shrink = ScaleToSize(ScaleBase, duration);
    if (callback) shrink.OnComplete(std::move(callback));
}

void Element::Destroy() {
    IsFree = true;
    // Needs Self for the node's id, so it runs before the reference is cleared.
    ClearAnim();
    if (Self) Self->Destroy();
    Self = nullptr;
    _body = nullptr;
    _outline = nullptr;
}

void Element::ClearAnim() {
    if (Self) Tweens::Get().Kill(Self->Id());
}

// The tween is returned so that the caller can add to it; with no node it is an empty one.
// ClearAnim is not called here, so a scale change already running can go on beside the move.
Tween Element::MoveToPosition(Vec3 position, float duration, bool isLocal) {
    if (!Self) return {};
    return NodeTweens::Move(*Self, *Self, position, duration, isLocal ? Space::Local : Space::World)
        .SetEase(Ease::Linear);
}

void Element::SetPosition(Vec3 position, bool isLocal) {
    if (!Self) return;
    if (isLocal) {
        Self->SetLocalPosition(position);
    } else {
        Self->SetPosition(position);
    }
}

Tween Element::RotateToAngle(Vec3 angle, float duration) {
    if (!Self) return {};
    return NodeTweens::Rotate(*Self, *Self, angle, duration).SetEase(Ease::Linear);
}

void Element::SetAngle(Vec3 angle) {
    if (Self) Self->SetLocalRotation(RotationFromAngles(angle));
}

Tween Element::ScaleToSize(float size, float duration) {
    if (!Self) return {};
    return NodeTweens::Scale(*Self, *Self, size, duration).SetEase(Ease::Linear);
}

void Element::SetScale(float size) {
    if (Self) Self->SetLocalScale(Vec3{size});
}

void Element::DelayCall(float delay, Callback<> callback) {
    if (!Self) return;
    // Bound to the node's id like the other tweens, so ClearAnim and Destroy cancel a call that
    // has not run yet.
    Tweens::Get().Delay(Self->Id(), delay, std::move(callback)).SetTarget(Self->Id());
}

void Element::Freeze(zindora::Freeze constraints) {
    if (_body) _body->SetFrozen(constraints);
}

void Element::AddForce(Vec3 force, ForceMode mode) {
    if (_body) _body->AddForce(force, mode);
}

void Element::ModifyParent(Node& node, bool worldPositionStays) {
    // Either the piece stays where it is seen while its parent changes, or it keeps its local pose
    // and moves along with the new parent.
    if (Self) Self->SetParent(node, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

void Element::SetGravity(bool isUse) {
    if (_body && _body->useGravity != isUse) _body->SetUseGravity(isUse);
}

void Element::SetLine(bool isUse) {
    // _lineOn mirrors the outline's state, so repeated calls cost nothing; switching the outline
    // elsewhere would leave the two out of step.
    if (!_outline || _lineOn == isUse) return;
    _lineOn = isUse;
    _outline->SetEnabled(isUse);
}

void Element::SetLayer(int layer) {
    // Skips the walk through all child nodes when the layer is already the one wanted.
    if (!Self || layer == _layer) return;
    _layer = layer;
    SetLayerBelow(*Self, layer);
}

void Element::SetActive(bool isActive) {
    if (Self) Self->SetActive(isActive);
}

}  // namespace zindora
