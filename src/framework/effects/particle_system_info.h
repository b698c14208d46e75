#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/particle_system.h"

namespace zindora {

/// Where an effect that code drives stands.
ZINDORA_ENUM(ParticleSystemStatus, Playing, Pause, Stop);

/// An effect that code plays, pauses and stops by hand, or plays for a while: the refresh swirl
/// that turns for 1.5 s, a pooled fuse burst. Only the newest timer counts, so a burst played
/// again before it ended runs its full length from the second play.
///
///     <ParticleSystemInfo status="Stop"/>
class ParticleSystemInfo : public Component {
public:
    static void Declare(Declaration<ParticleSystemInfo>& declare);

    void Play(bool withChildren = true);
    void Pause(bool withChildren = true);
    /// Ends the emission; the living particles finish. Without `isDestroy` the completion callback
    /// runs at once; with it the node goes 2 s later, and then the callback runs.
    void Stop(bool isDestroy, bool withChildren = true);
    /// Plays, and stops `offset` seconds after the particles' own duration.
    void PlayOnce(bool isDestroy, float offset, bool withChildren = true);
    /// Stops after `duration` seconds unless it has been paused or stopped meanwhile.
    void AddDuration(float duration, bool isDestroy, bool withChildren = true);
    void AddPlayCompletedCallback(Callback<> callback) { _playCompletedCallback = std::move(callback); }

    void SetPosition(Vec3 position, bool isLocal);
    /// Local Euler angles in degrees.
    void SetAngle(Vec3 angle);
    void SetParent(Node& node, bool worldPositionStays);

    ParticleSystemStatus status = ParticleSystemStatus::Stop;

protected:
    void Created() override;
    void Enabled() override;
    void Destroyed() override;

private:
    void Finish();

    Ref<Node> _self;
    Ref<ParticleSystem> _particle;
    Callback<> _playCompletedCallback;
    bool _statusApplied = false;
};

}  // namespace zindora
