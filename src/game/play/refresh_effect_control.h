#pragma once

#include "engine/core/ref.h"
#include "engine/scene/component_type.h"

namespace zindora {

class ParticleSystemInfo;

/// The swirl over the board while the refresh stirs it; kept in the scene and played again.
///
///     <RefreshEffectControl effect="#Swirl"/>
class RefreshEffectControl : public Component {
public:
    static void Declare(Declaration<RefreshEffectControl>& declare);
    [[nodiscard]] static RefreshEffectControl* I() { return _instance.Get(); }

    Ref<ParticleSystemInfo> effect;

    void Play(float duration);

protected:
    void Created() override;
    void Destroyed() override;

private:
    static inline Ref<RefreshEffectControl> _instance;
};

}  // namespace zindora
