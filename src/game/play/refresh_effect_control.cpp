/*
 * Plays the refresh particle effect for a requested duration, through a single instance that
 * registers itself on creation.
 */
#include "game/play/refresh_effect_control.h"

#include "framework/effects/particle_system_info.h"

namespace zindora {

ZINDORA_COMPONENT(RefreshEffectControl);

void RefreshEffectControl::Declare(Declaration<RefreshEffectControl>& declare) {
    declare.Field("effect", &RefreshEffectControl::effect);
}

void RefreshEffectControl::Created() {
    _instance = this;
}

void RefreshEffectControl::Destroyed() {
    // Clears the pointer only if it is still this one, so a newer instance stays registered.
    if (_instance.Get() == this) _instance = nullptr;
}

void RefreshEffectControl::Play(float duration) {
    if (!effect) return;
    effect->Play(true);
    effect->AddDuration(duration, false, true);
}

}  // namespace zindora
