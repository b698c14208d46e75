#include "framework/effects/particle_system_info.h"

#include "engine/tween/tweens.h"
#include "engine/world3d/particle_system.h"
#include "framework/tween/motion_module_extend.h"

namespace zindora {
namespace {

/// How long a stopped effect stays for its last particles before it goes.
constexpr float kDestroyDelay = 2.0f;

}  // namespace

ZINDORA_COMPONENT(ParticleSystemInfo);

void ParticleSystemInfo::Declare(Declaration<ParticleSystemInfo>& declare) {
    declare.Field("status", &ParticleSystemInfo::status);
}

void ParticleSystemInfo::Created() {
    _particle = GetComponent<ParticleSystem>();
    if (status == ParticleSystemStatus::Pause) Pause(true);
    if (status == ParticleSystemStatus::Stop) Stop(false, true);
}

void ParticleSystemInfo::Destroyed() {
    KillTimers();
}

void ParticleSystemInfo::Play(bool withChildren) {
    status = ParticleSystemStatus::Playing;
    if (_particle != nullptr) _particle->Play(withChildren);
}

void ParticleSystemInfo::Pause(bool withChildren) {
    status = ParticleSystemStatus::Pause;
    if (_particle != nullptr) _particle->Pause(withChildren);
}

void ParticleSystemInfo::Stop(bool isDestroy, bool withChildren) {
    if (_particle != nullptr) _particle->Stop(withChildren);
    if (!isDestroy) {
        status = ParticleSystemStatus::Stop;
        RunCompleted();
        return;
    }
    MotionModuleExtend::DelayCall(*this, kDestroyDelay, {this, [this] {
                                                             GetNode().Destroy();
                                                             RunCompleted();
                                                         }});
}

void ParticleSystemInfo::PlayOnce(bool isDestroy, float offset, bool withChildren) {
    KillTimers();
    Play(withChildren);
    AddDuration(ParticleSystem::ParticleDuration(GetNode(), true, false, false) + offset, isDestroy,
                withChildren);
}

void ParticleSystemInfo::AddDuration(float duration, bool isDestroy, bool withChildren) {
    KillTimers();
    MotionModuleExtend::DelayCall(*this, duration, {this, [this, isDestroy, withChildren] {
                                                        if (status == ParticleSystemStatus::Playing)
                                                            Stop(isDestroy, withChildren);
                                                    }});
}

void ParticleSystemInfo::SetPosition(Vec3 position, bool isLocal) {
    if (isLocal)
        GetNode().SetLocalPosition(position);
    else
        GetNode().SetPosition(position);
}

void ParticleSystemInfo::SetAngle(Vec3 angle) {
    GetNode().SetLocalRotation(RotationFromAngles(angle));
}

void ParticleSystemInfo::SetParent(Node& parent, bool worldPositionStays) {
    GetNode().SetParent(parent, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

void ParticleSystemInfo::KillTimers() const {
    if (!Tweens::Exists()) return;
    Tweens::Get().Kill(GetNode().Id());
    Tweens::Get().Kill(Id());
}

void ParticleSystemInfo::RunCompleted() {
    const Callback<> callback = std::exchange(_playCompletedCallback, {});
    callback();
}

}  // namespace zindora
