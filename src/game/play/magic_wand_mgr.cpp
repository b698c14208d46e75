/*
 * Clears a chosen set of pieces in step with an animation and reports back when it is over.
 * MagicWandMgr::Execute picks the pieces, stores them and hands two callbacks to MagicWandAnim,
 * whose clip events drive the rest: the first deletes the stored pieces, the second hides the wand
 * and runs the caller's callback. With no pieces or no animation, the caller's callback runs at
 * once.
 */
#include "game/play/magic_wand_mgr.h"

#include <string_view>
#include <utility>

#include "engine/animation/clip_player.h"
#include "engine/scene/node.h"
#include "framework/logging/logs.h"
#include "game/play/booster_mgr.h"
#include "game/play/function_controls.h"

namespace zindora {

ZINDORA_COMPONENT(MagicWandAnim);
ZINDORA_COMPONENT(MagicWandMgr);

namespace {

constexpr std::string_view kShow = "Show";

}  // namespace

void MagicWandAnim::Declare(Declaration<MagicWandAnim>& declare) {
    declare.Field("anim", &MagicWandAnim::anim);
    declare.Field("maskAnim", &MagicWandAnim::maskAnim);
}

void MagicWandAnim::Created() {
    if (anim) anim->onEvent.Add({this, &MagicWandAnim::HeardEvent});
    GetNode().SetActive(false);
}

void MagicWandAnim::Play() {
    GetNode().SetActive(true);
    if (maskAnim) {
        maskAnim->GetNode().SetActive(true);
        maskAnim->Play(kShow, ClipWrap::Once);
    }
    if (anim) anim->Play(kShow, ClipWrap::Once);
}

// The wand's clip calls these by name: the flash of its star, then its end.
void MagicWandAnim::HeardEvent(const ClipEvent& event) {
    if (event.name == "ClearUp") {
        ClearUp();
    } else if (event.name == "Close") {
        Close();
    }
}

void MagicWandAnim::ClearUp() {
    ClearUpCallback.Take()();
}

void MagicWandAnim::Close() {
    // The node goes inactive before the callback runs, so IsPlaying already answers false to
    // whatever the callback starts.
    GetNode().SetActive(false);
    CloseCallback.Take()();
}

void MagicWandMgr::Declare(Declaration<MagicWandMgr>& declare) {
    declare.Field("anim", &MagicWandMgr::anim);
}

void MagicWandMgr::Created() {
    _instance = this;
}

void MagicWandMgr::Destroyed() {
    // A newer instance may have registered itself by now; only the current one clears the pointer.
    if (_instance.Get() == this) _instance = nullptr;
}

void MagicWandMgr::Init() {
    _elements.clear();
}

void MagicWandMgr::Execute(Callback<> callback) {
    _elements = DestroyControl::JudgeCanUse(BoosterMgr::I().GetValue());
    if (_elements.empty() || !anim) {
        _elements.clear();
        callback();
        return;
    }
    Logs::Common().Info("the magic wand clears {0} pieces", _elements.size());
    // Both callbacks must be in place before Play, because the clip's events take them out; each
    // run sets them anew.
    anim->CloseCallback = std::move(callback);
    anim->ClearUpCallback = {this, &MagicWandMgr::ClearUp};
    anim->Play();
}

void MagicWandMgr::ClearUp() {
    // The list is emptied before the deletion, so Elements no longer lists pieces that are being
    // deleted.
    const std::vector<Element*> cleared = std::exchange(_elements, {});
    DestroyControl::UseDeleteDirectly(cleared, nullptr);
}

}  // namespace zindora
