#include "game/play/fuse_point.h"

#include "engine/tween/node_tweens.h"
#include "engine/tween/tweens.h"
#include "framework/bus/dispatcher_mgr.h"
#include "framework/sound/audio_mgr.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"

namespace zindora {
namespace {

constexpr float kApartSeconds = 0.15f;
constexpr float kCloseSeconds = 0.1f;
/// The burst stands high over the middle piece. The camera looks straight down, so it stays over
/// the slot: moved towards the player it would leave the screen under the tray.
constexpr float kBurstHeight = 5.0f;
constexpr float kBurstNearer = 0.0f;
/// The star leaves a little above the middle piece and behind it.
constexpr float kStarFarther = 0.4f;

Sequence CloseIn(const Object& owner, Element& element, Vec3 middle, float side) {
    Node& piece = *element.Self;
    Sequence sequence = Tweens::Get().NewSequence(owner.Id());
    sequence.Append(
        NodeTweens::Move(owner, piece, {middle.x + side, middle.y, middle.z}, kApartSeconds, Space::World)
            .SetEase(Ease::OutCirc));
    sequence.Append(
        NodeTweens::Move(owner, piece, middle, kCloseSeconds, Space::World).SetEase(Ease::InCubic));
    return sequence;
}

}  // namespace

void FusePoint::Clear() {
    _left.Kill();
    _right.Kill();
    _elements = {};
    IsFree = true;
}

void FusePoint::Fuse(const Object& owner, std::array<Element*, 3> elements) {
    DispatcherMgr::Emit("GameScene_Platform_StartFuse");
    IsFree = false;
    _elements = elements;
    Element& middle = *elements[1];
    const ElementType type = middle.Type;
    // The pieces hang under the board, which stands at the world's origin, so the board's
    // coordinates are the world's.
    const Vec3 m = middle.Self->Position();
    _right = CloseIn(owner, *elements[2], m, 1.0f);
    _left = CloseIn(owner, *elements[0], m, -1.0f);
    _left.OnComplete(Callback<>(&owner, [this, type, m] {
        _elements[1]->ExecuteDestroyEffect();
        RemoveFuseElements();
        if (AudioMgr* audio = AudioMgr::I()) audio->PlaySound("fusion");
        if (PlayStarEffect) PlayStarEffect({m.x, kBurstHeight, m.z + kStarFarther});
        if (PlayFuseEffect) PlayFuseEffect({m.x, kBurstHeight, m.z + kBurstNearer});
        if (FuseCompleteCallback) FuseCompleteCallback();
        DispatcherMgr::Emit("GameScene_Platform_Fuse_Completed", type);
        IsFree = true;
    }));
}

void FusePoint::RemoveFuseElements() {
    const std::array<Element*, 3> elements = std::exchange(_elements, {});
    if (ElementsMgr* manager = ElementsMgr::I()) manager->RemoveElements(elements);
}

}  // namespace zindora
