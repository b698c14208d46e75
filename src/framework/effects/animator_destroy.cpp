/*
 * Listens for a clip's last frame and destroys the node there, so a clip that never reaches it
 * leaves the node alive.
 */
#include "framework/effects/animator_destroy.h"

#include "engine/scene/node.h"
#include "framework/effects/animator_events.h"

namespace zindora {

ZINDORA_COMPONENT(AnimatorDestroy);

void AnimatorDestroy::Declare(Declaration<AnimatorDestroy>& declare) {
    declare.Field("animator", &AnimatorDestroy::animator);
}

void AnimatorDestroy::Created() {
    if (!animator) animator = GetNode().GetComponent<ClipPlayer>();
}

void AnimatorDestroy::Play(std::string_view name) {
    ClipPlayer* player = animator.Get();
    // With no player, SetTarget logs an error and registers nothing, so the node stays.
    A_EventExtend::SetTarget(player, name).OnCompleted({this, &AnimatorDestroy::DestroySelf});
    if (player != nullptr) player->Play(name);
}

void AnimatorDestroy::DestroySelf([[maybe_unused]] const ClipEvent& event) {
    GetNode().Destroy();
}

}  // namespace zindora
