/*
 * Waits out an effect, then reports its end and hides or destroys the node. With the type None the
 * wait never starts, so nothing here runs the completion callback.
 */
#include "framework/effects/particle_system_control.h"

#include "engine/scene/node.h"
#include "engine/world3d/particle_system.h"
#include "framework/extend/particle_system_extend.h"

namespace zindora {

ZINDORA_COMPONENT(ParticleSystemControl);

void ParticleSystemControl::Declare(Declaration<ParticleSystemControl>& declare) {
    declare.Field("_kOperateType", &ParticleSystemControl::_kOperateType);
    declare.Field("_fDelay", &ParticleSystemControl::_fDelay);
    declare.Field("_funcComplete", &ParticleSystemControl::_funcComplete);
}

void ParticleSystemControl::Start() {
    if (_kOperateType != ParticleSystemOperateType::None) Routines::Get().Start(*this, WaitAndFinish());
}

Routine ParticleSystemControl::WaitAndFinish() {
    // A delay of 0 means the particles are measured; a negative wait ends on the next frame.
    const float wait =
        _fDelay != 0.0f ? _fDelay : ParticleSystemExtend::GetParticleDuration(GetNode(), true, false, false);
    if (wait < 0.0f) {
        co_await NextFrame();
    } else {
        co_await Seconds(wait);
    }
    // Runs before the node is hidden or destroyed, so the callback still finds it in place.
    _funcComplete();
    if (_kOperateType == ParticleSystemOperateType::Destroy) {
        GetNode().Destroy();
    } else if (_kOperateType == ParticleSystemOperateType::Hide) {
        GetNode().SetActive(false);
    }
}

void ParticleSystemControl::Play(Callback<> callback) {
    _funcComplete = std::move(callback);
    GetNode().SetActive(true);
    // The list already reaches the systems below, so each is played without its children.
    for (ParticleSystem* system : GetNode().GetComponentsInChildren<ParticleSystem>()) system->Play(false);
}

}  // namespace zindora
