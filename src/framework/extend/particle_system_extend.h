#pragma once

#include "engine/world3d/particle_system.h"

namespace zindora {

/// How long effects run, so that a dialog waits for its burst of stars before it goes on. The
/// engine's particle systems know it; these are the names the game calls them by.
class ParticleSystemExtend {
public:
    /// 0 with emission off; -1 when it loops and `allowLoop` is false.
    [[nodiscard]] static float GetDuration(const ParticleSystem& particle, bool allowLoop) {
        return particle.Duration(allowLoop);
    }
    /// The longest of the node's systems (and those below it, with `includeChildren`); -1 for none.
    [[nodiscard]] static float GetParticleDuration(const Node& target, bool includeChildren,
                                                   bool includeInactive, bool allowLoop) {
        return ParticleSystem::ParticleDuration(target, includeChildren, includeInactive, allowLoop);
    }
};

}  // namespace zindora
