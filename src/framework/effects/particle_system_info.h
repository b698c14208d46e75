#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/scene/component_type.h"

namespace zindora {

class ParticleSystem;

ZINDORA_ENUM(ParticleSystemStatus, Playing = 0, Pause = 1, Stop = 2);

/// An effect that code plays once and forgets: it stops itself after its own duration (or a given
/// one), tells whoever asked, and may go away. The status set in the template is applied when it
/// is made, so an effect can wait paused or stopped until it is wanted. Only the newest timer
/// counts: playing again before the end moves the end.
class ParticleSystemInfo : public Component {
public:
    static void Declare(Declaration<ParticleSystemInfo>& declare);

    void Play(bool withChildren);
    void Pause(bool withChildren);
    /// Emission stops and live particles finish. With `isDestroy` the object goes 2 seconds later
    /// and then the callback runs, the status unchanged; otherwise the status is `Stop` and the
    /// callback runs at once. The callback runs once.
    void Stop(bool isDestroy, bool withChildren);
    /// Plays and stops after the effect's duration plus `offset`.
    void PlayOnce(bool isDestroy, float offset, bool withChildren);
    /// Stops after `duration` seconds if still playing; an earlier timer is forgotten.
    void AddDuration(float duration, bool isDestroy, bool withChildren);
    void AddPlayCompletedCallback(Callback<> callback) { _playCompletedCallback = std::move(callback); }

    void SetPosition(Vec3 position, bool isLocal);
    /// Local Euler angles in degrees.
    void SetAngle(Vec3 angle);
    void SetParent(Node& parent, bool worldPositionStays);

    ParticleSystemStatus status = ParticleSystemStatus::Stop;

protected:
    void Created() override;
    void Destroyed() override;

private:
    void KillTimers() const;
    void RunCompleted();

    ParticleSystem* _particle = nullptr;
    Callback<> _playCompletedCallback;
};

}  // namespace zindora
