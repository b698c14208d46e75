#pragma once

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"
#include "engine/world3d/particle_system.h"

namespace zindora {

/// An effect kept for reuse that plays at a spot and puts itself away: it shows, plays, and hides
/// half a second after its particles have died.
class ParticleSystemStop : public Component {
public:
    static void Declare(Declaration<ParticleSystemStop>& declare);

    /// Plays at the world position `pos`.
    void Play(Vec3 pos);
    void _stop();
    void _hide(bool isHide);

    bool isStop = false;
    Ref<Node> self;
    Ref<ParticleSystem> particle;
    float stopTime = 0.0f;

private:
    bool _cached = false;
};

}  // namespace zindora
