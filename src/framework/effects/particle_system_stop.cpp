/*
 * Shows a node at a given spot, starts its particles and hides the node again when a delayed call
 * comes due. Play starts the delay and _stop ends the run, so isStop is false from one to the
 * other.
 */
#include "framework/effects/particle_system_stop.h"

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/extend/particle_system_extend.h"

namespace zindora {

ZINDORA_COMPONENT(ParticleSystemStop);

namespace {

/// How long a put-away effect stays shown after its last particle, so nothing is cut off.
constexpr float kAfterLast = 0.5f;

}  // namespace

void ParticleSystemStop::Declare(Declaration<ParticleSystemStop>& declare) {
    declare.Field("isStop", &ParticleSystemStop::isStop);
}

void ParticleSystemStop::Play(Vec3 pos) {
    // The component lookup and the duration are worked out on the first play and then reused, so
    // later changes to the particles do not alter stopTime. Particles lasting 2 s give 2.5 s.
    if (!_cached) {
        _cached = true;
        self = &GetNode();
        particle = GetNode().GetComponent<ParticleSystem>();
        stopTime = ParticleSystemExtend::GetParticleDuration(GetNode(), true, false, false) + kAfterLast;
    }
    isStop = false;
    GetNode().SetPosition(pos);
    GetNode().SetActive(true);
    if (particle) particle->Play(true);
    Tweens::Get().Delay(Id(), stopTime, {this, &ParticleSystemStop::_stop});
}

void ParticleSystemStop::_stop() {
    isStop = true;
    GetNode().SetActive(false);
}

void ParticleSystemStop::_hide(bool isHide) {
    GetNode().SetActive(!isHide);
}

}  // namespace zindora
