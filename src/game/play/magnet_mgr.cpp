/*
 * Runs the magnet as a chain of clip events and one routine. Execute picks the pieces and plays
 * the show clip; its end starts Pull, which flies the pieces to one point and plays the hide clip;
 * the end of that removes the pieces and runs the caller's callback. The stored callback doubles
 * as the sign that a run is in progress, so clip events without one are ignored.
 */
#include "game/play/magnet_mgr.h"

#include <string_view>
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "framework/effects/particle_system_info.h"
#include "framework/extend/mmath.h"
#include "framework/logging/logs.h"
#include "game/play/element.h"
#include "game/play/elements_mgr.h"
#include "game/play/function_controls.h"

namespace zindora {

ZINDORA_COMPONENT(MagnetMgr);

namespace {

constexpr std::string_view kShow = "Show";
constexpr std::string_view kHide = "Hide";

}  // namespace

void MagnetMgr::Declare(Declaration<MagnetMgr>& declare) {
    declare.Field("pointNode", &MagnetMgr::pointNode);
    declare.Field("parentNode", &MagnetMgr::parentNode);
    declare.Field("effect", &MagnetMgr::effect);
    declare.Field("anim", &MagnetMgr::anim);
}

void MagnetMgr::Created() {
    _instance = this;
    if (effect) effect->Stop(false);
    if (anim) anim->onEvent.Add({this, &MagnetMgr::HeardEvent});
}

void MagnetMgr::Destroyed() {
    if (_instance.Get() == this) _instance = nullptr;
}

void MagnetMgr::Init() {
    // The routine stops first, because Pull walks _elements across its waits and must not resume
    // on a cleared list.
    Routines::Get().Stop(_pull);
    _completedCallback = nullptr;
    _elements.clear();
}

void MagnetMgr::Execute(Callback<> callback) {
    const int triples = MMath::Random(kMinTriples, kMaxTriples);
    _elements = DestroyControl::JudgeCanUse(triples);
    if (_elements.empty() || !anim) {
        _elements.clear();
        callback();
        return;
    }
    Logs::Common().Info("the magnet pulls {0} pieces", _elements.size());
    _completedCallback = std::move(callback);
    anim->Play(kShow, ClipWrap::Once);
}

// The clips call these by name at their last frames.
void MagnetMgr::HeardEvent(const ClipEvent& event) {
    if (event.name == "ShowAnimEnd") {
        ShowAnimEnd();
    } else if (event.name == "HideAnimEnd") {
        HideAnimEnd();
    }
}

void MagnetMgr::ShowAnimEnd() {
    // After Init has dropped the callback, an end event from the earlier run stops here and starts
    // no pull.
    if (!_completedCallback) return;
    if (effect) effect->Play();
    Routines::Get().Stop(_pull);
    _pull = Routines::Get().Start(*this, Pull());
}

Routine MagnetMgr::Pull() {
    // Every piece is locked, moved under the new parent and frozen before the first one flies,
    // since the next loop waits between pieces and the last would otherwise stay loose on the
    // board.
    for (Element* element : _elements) {
        element->ModifyLockStatus(true);
        if (parentNode) element->ModifyParent(*parentNode, true);
        element->Freeze(Freeze::All);
    }
    const Vec3 point = pointNode ? pointNode->LocalPosition() : Vec3{};
    for (std::size_t i = 0; i < _elements.size(); ++i) {
        if (i > 0) co_await Seconds(kStepSeconds);
        _elements[i]->MoveToPosition(point, kMoveSeconds, true);
    }
    // The last piece has only just set off, so its flight is waited out. With nine pieces the
    // starts spread over 8 x 0.05 = 0.4 seconds, and the hide clip begins after 0.6.
    co_await Seconds(kMoveSeconds);
    if (effect) effect->Stop(false);
    if (anim) anim->Play(kHide, ClipWrap::Once);
}

void MagnetMgr::HideAnimEnd() {
    if (!_completedCallback) return;
    // The list and the callback are both taken out of their members before the callback runs, so
    // it may start another run.
    const std::vector<Element*> pulled = std::exchange(_elements, {});
    if (ElementsMgr* elements = ElementsMgr::I()) elements->RemoveElements(pulled);
    _completedCallback.Take()();
}

}  // namespace zindora
