#include "framework/effects/particle_system_control.h"

#include "engine/world3d/particle_system.h"
#include "framework/tween/motion_module_extend.h"

namespace zindora {
namespace {

/// The time an effect on demand stays after its duration, for its last particles.
constexpr float kStopMargin = 0.5f;

/// Children included, inactive systems left out, loops not allowed: -1 for a loop or no effect.
float DurationOf(const Node& node) {
    return ParticleSystem::ParticleDuration(node, true, false, false);
}

}  // namespace

ZINDORA_COMPONENT(ParticleSystemControl);
ZINDORA_COMPONENT(ParticleSystemStop);
ZINDORA_COMPONENT(DataBase);

void ParticleSystemControl::Declare(Declaration<ParticleSystemControl>& declare) {
    declare.Field("_kOperateType", &ParticleSystemControl::_kOperateType);
    declare.Field("_fDelay", &ParticleSystemControl::_fDelay);
    declare.Handler("Play", static_cast<void (ParticleSystemControl::*)()>(&ParticleSystemControl::Play));
}

void ParticleSystemControl::Start() {
    if (_kOperateType != ParticleSystemOperateType::None) Routines::Get().Start(*this, Wait());
}

Routine ParticleSystemControl::Wait() {
    const float wait = _fDelay != 0.0f ? _fDelay : DurationOf(GetNode());
    if (wait < 0.0f)
        co_await NextFrame();
    else
        co_await Seconds(wait);
    _funcComplete();
    if (_kOperateType == ParticleSystemOperateType::Destroy)
        GetNode().Destroy();
    else
        GetNode().SetActive(false);
}

void ParticleSystemControl::Play(Callback<> callback) {
    _funcComplete = std::move(callback);
    GetNode().SetActive(true);
    for (ParticleSystem* particle : GetNode().GetComponentsInChildren<ParticleSystem>())
        particle->Play(false);
}

void ParticleSystemStop::Declare(Declaration<ParticleSystemStop>& declare) {
    declare.Handler("Play", &ParticleSystemStop::Play);
    declare.Handler("_hide", &ParticleSystemStop::_hide);
}

void ParticleSystemStop::Play(Vec3 pos) {
    if (!_cached) {
        _cached = true;
        _particle = GetComponent<ParticleSystem>();
        stopTime = DurationOf(GetNode()) + kStopMargin;
    }
    isStop = false;
    GetNode().SetPosition(pos);
    GetNode().SetActive(true);
    if (_particle != nullptr) _particle->Play(true);
    MotionModuleExtend::DelayCall(*this, stopTime, {this, [this] { _stop(); }});
}

void ParticleSystemStop::_stop() {
    isStop = true;
    GetNode().SetActive(false);
}

void ParticleSystemStop::_hide(bool isHide) {
    GetNode().SetActive(!isHide);
}

void DataBase::Declare(Declaration<DataBase>& declare) {
    declare.Field("nParam", &DataBase::nParam);
    declare.Field("sParam", &DataBase::sParam);
}

}  // namespace zindora
