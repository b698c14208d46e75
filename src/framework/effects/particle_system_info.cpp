/*
 * Drives one particle system by hand or by timer, with the status deciding whether an expiring
 * timer still acts. PlayOnce measures the effect and hands over to AddDuration, whose timer calls
 * Stop, which either completes at once or schedules Finish. Timers are targeted at the node's id,
 * and killing by that id is how a new timed run or the node's end cancels them.
 */
#include "framework/effects/particle_system_info.h"

#include <utility>

#include "engine/scene/node.h"
#include "engine/tween/tweens.h"
#include "framework/extend/particle_system_extend.h"

namespace zindora {

ZINDORA_COMPONENT(ParticleSystemInfo);

namespace {

/// How long a stopped effect that is to go lets its particles finish.
constexpr float kDestroyAfter = 2.0f;

}  // namespace

void ParticleSystemInfo::Declare(Declaration<ParticleSystemInfo>& declare) {
    declare.Field("status", &ParticleSystemInfo::status);
    declare.Field("_playCompletedCallback", &ParticleSystemInfo::_playCompletedCallback);
}

void ParticleSystemInfo::Created() {
    _self = &GetNode();
    _particle = GetNode().GetComponent<ParticleSystem>();
}

void ParticleSystemInfo::Enabled() {
    // The template's status is put in force once the systems have had their first enabling, which
    // is when one that plays on its own would start.
    if (std::exchange(_statusApplied, true)) return;
    if (status == ParticleSystemStatus::Pause && _particle) {
        _particle->Pause(true);
    } else if (status == ParticleSystemStatus::Stop) {
        Stop(false, true);
    }
}

void ParticleSystemInfo::Destroyed() {
    Tweens::Get().Kill(GetNode().Id());
}

void ParticleSystemInfo::Play(bool withChildren) {
    status = ParticleSystemStatus::Playing;
    if (_particle) _particle->Play(withChildren);
}

void ParticleSystemInfo::Pause(bool withChildren) {
    status = ParticleSystemStatus::Pause;
    if (_particle) _particle->Pause(withChildren);
}

void ParticleSystemInfo::Stop(bool isDestroy, bool withChildren) {
    if (_particle) _particle->Stop(withChildren);
    if (!isDestroy) {
        // Set before the callback runs, so a callback that plays the effect again leaves the
        // status at Playing.
        status = ParticleSystemStatus::Stop;
        _playCompletedCallback.Take()();
        return;
    }
    Tweens::Get().Delay(Id(), kDestroyAfter, {this, &ParticleSystemInfo::Finish}).SetTarget(GetNode().Id());
}

void ParticleSystemInfo::Finish() {
    GetNode().Destroy();
    _playCompletedCallback.Take()();
}

void ParticleSystemInfo::PlayOnce(bool isDestroy, float offset, bool withChildren) {
    // Also cancels a Finish still pending from an earlier Stop, which would otherwise destroy the
    // node during the new run.
    Tweens::Get().Kill(GetNode().Id());
    Play(withChildren);
    const float duration = ParticleSystemExtend::GetParticleDuration(GetNode(), true, false, false);
    // A measured 1.5 s with an offset of 0.5 stops after 2 s; with isDestroy the node goes at 4 s.
    AddDuration(duration + offset, isDestroy, withChildren);
}

void ParticleSystemInfo::AddDuration(float duration, bool isDestroy, bool withChildren) {
    Tweens::Get().Kill(GetNode().Id());
    Tweens::Get()
        .Delay(Id(), duration,
               {this,
                [this, isDestroy, withChildren] {
                    // A timer that expires during a pause is spent: resuming with Play does not
                    // bring the stop back.
                    if (status == ParticleSystemStatus::Playing) Stop(isDestroy, withChildren);
                }})
        .SetTarget(GetNode().Id());
}

void ParticleSystemInfo::SetPosition(Vec3 position, bool isLocal) {
    if (isLocal) {
        GetNode().SetLocalPosition(position);
    } else {
        GetNode().SetPosition(position);
    }
}

// The angle is relative to the parent, even if the position was set in world space.
void ParticleSystemInfo::SetAngle(Vec3 angle) {
    GetNode().SetLocalRotation(RotationFromAngles(angle));
}

void ParticleSystemInfo::SetParent(Node& node, bool worldPositionStays) {
    GetNode().SetParent(node, worldPositionStays ? Keep::WorldPose : Keep::LocalPose);
}

}  // namespace zindora
