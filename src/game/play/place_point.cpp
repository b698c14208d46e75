/*
 * Brings a piece into one tray slot by flight, by glide or at once, and shows the slot's shadow
 * while the piece rests there. Place, Move and SetElement book the slot through PlacedElement and
 * IsFree, stand the slot's node where the piece's config wants it, and end by hanging the piece
 * under pNode when there is one. IsPlacing marks a flight that has not landed. Clear drops the
 * booking and kills the slot's sequences, but leaves the piece itself as it is.
 */
#include "game/play/place_point.h"

#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/logging/logs.h"
#include "game/play/element.h"
#include "game/play/game_scene_config.h"

namespace zindora {
namespace {

// With the lift, a piece lands after 0.2 + 0.15 = 0.35 seconds; its turn is done 0.05 seconds
// before that.
constexpr float kUpSeconds = 0.2f;
constexpr float kFlySeconds = 0.15f;
constexpr float kTurnSeconds = 0.1f;
/// The slot's shadow lies a little the way the sun's shadows fall on the board, still on the slot.
constexpr Vec2 kShadowDrop{0.06f, -0.1f};

}  // namespace

ZINDORA_COMPONENT(PlacePoint);

void PlacePoint::Declare(Declaration<PlacePoint>& declare) {
    declare.Field("pNode", &PlacePoint::pNode);
    declare.Field("shadow", &PlacePoint::shadow);
}

void PlacePoint::Update() {
    if (!shadow) return;
    // Only a piece at rest on this slot has it: one flying in, leaving or fusing has a node
    // elsewhere.
    const Node* piece = PlacedElement != nullptr && !IsPlacing ? PlacedElement->Self.Get() : nullptr;
    const bool resting = piece != nullptr && pNode && piece->Parent() == pNode.Get();
    shadow->SetActive(resting);
    if (!resting) return;
    const Vec3 under = piece->Position();
    shadow->SetPosition({under.x + kShadowDrop.x, shadow->Position().y, under.z + kShadowDrop.y});
}

void PlacePoint::Init(int index, float offset) {
    Index = index;
    _offset = offset;
    Clear();
}

void PlacePoint::Clear() {
    PlacedElement = nullptr;
    IsFree = true;
    IsPlacing = false;
    _place.Kill();
    _up.Kill();
    _move.Kill();
}

// The resting point depends on the piece, so this has to run before the slot's local position is
// read as a target. A slot with offset 1.622 and a pointPos.x of 0.1 stands at x 1.722.
void PlacePoint::PlaceNode(const Element& element) {
    const Vec3 at = element.Config.pointPos;
    GetNode().SetLocalPosition({at.x + _offset, at.y, at.z});
}

// A slot already booked logs an error and drops the request, so `callback` does not run then. The
// slot is booked before the lift starts, which keeps a second piece out during the animation. The
// piece is held by reference and must outlive the sequences.
void PlacePoint::Place(Element& element, Callback<> callback, bool isUp) {
    if (!IsFree) {
        Logs::Common().Error("place point no free");
        return;
    }
    PlacedElement = &element;
    IsFree = false;
    IsPlacing = true;
    auto fly = [this, &element, callback = std::move(callback)] {
        element.SetLine(false);
        element.SetLayer(ElementLayer::kTray);
        PlaceNode(element);
        Node& piece = *element.Self;
        const Vec3 target = GetNode().LocalPosition();
        _place = Tweens::Get().NewSequence(Id());
        // The target is the slot's own local position, so the piece must hang under the slot's
        // parent by now.
        _place.Append(
            NodeTweens::Move(*this, piece, target, kFlySeconds, Space::Local).SetEase(Ease::Linear));
        _place.Join(
            NodeTweens::Scale(*this, piece, element.Config.pointScale, kFlySeconds).SetEase(Ease::Linear));
        _place.Join(
            NodeTweens::Rotate(*this, piece, element.Config.pointAngle, kTurnSeconds).SetEase(Ease::Linear));
        // IsPlacing falls before the callback runs, because PlatformMgr::JudgeFuse_ is called from
        // there and skips slots still placing.
        _place.OnComplete(Callback<>(this, [this, &element, callback] {
            IsPlacing = false;
            if (pNode && element.Self) {
                element.Self->SetParent(*pNode, Keep::WorldPose);
                element.Self->SetLocalPosition(Vec3{0.0f});
            }
            callback();
        }));
    };
    if (!isUp) return fly();
    _up = Tweens::Get().NewSequence(Id());
    _up.Append(element.ScaleToSize(element.ScaleBase * GameSceneConfig::kSelectedScale, kUpSeconds));
    _up.AppendCallback(Callback<>(this, std::move(fly)));
}

// Unlike Place, this leaves IsPlacing false, so a gliding piece already counts as present for
// fusing and for a full tray. The angle is set on arrival instead of being turned on the way.
void PlacePoint::Move(Element& element, Callback<> callback) {
    if (!IsFree) {
        Logs::Common().Error("place point no free");
        return;
    }
    PlacedElement = &element;
    IsFree = false;
    element.SetLine(false);
    element.SetLayer(ElementLayer::kTray);
    PlaceNode(element);
    Node& piece = *element.Self;
    _move = Tweens::Get().NewSequence(Id());
    _move.Append(NodeTweens::Move(*this, piece, GetNode().LocalPosition(), kFlySeconds, Space::Local)
                     .SetEase(Ease::Linear));
    _move.Join(NodeTweens::Scale(*this, piece, element.Config.pointScale, kFlySeconds).SetEase(Ease::Linear));
    _move.OnComplete(Callback<>(this, [this, &element, callback = std::move(callback)] {
        if (pNode && element.Self) {
            element.Self->SetParent(*pNode, Keep::WorldPose);
            element.SetAngle(element.Config.pointAngle);
        }
        callback();
    }));
}

void PlacePoint::SetElement(Element& element) {
    PlacedElement = &element;
    IsFree = false;
    IsPlacing = false;
    PlaceNode(element);
    element.Selected();
    element.ModifyLockStatus(true);
    element.SetLine(false);
    element.SetLayer(ElementLayer::kTray);
    if (pNode) element.ModifyParent(*pNode, false);
    element.SetScale(element.Config.pointScale);
    element.SetPosition(Vec3{0.0f}, true);
    element.SetAngle(element.Config.pointAngle);
}

}  // namespace zindora
