#pragma once

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/routine.h"
#include "engine/scene/component.h"
#include "engine/scene/component_type.h"

namespace zindora {

/// What an effect does with itself once it has played.
ZINDORA_ENUM(ParticleSystemOperateType, None, Hide, Destroy);

/// An effect that cleans up after itself: a burst of a fuse or a puff of a destroyed piece is
/// copied into the scene, plays, and then hides or goes, `_fDelay` seconds after it starts or,
/// with no delay set, once its particles have all died.
///
///     <ParticleSystemControl _kOperateType="Destroy" _fDelay="0"/>
class ParticleSystemControl : public Component {
public:
    static void Declare(Declaration<ParticleSystemControl>& declare);

    /// Shows the node and starts every active system on it and below it. The wait for the end
    /// runs once per object, from its start, and is not restarted.
    void Play(Callback<> callback);

    ParticleSystemOperateType _kOperateType = ParticleSystemOperateType::None;
    float _fDelay = 0.0f;
    Callback<> _funcComplete;

protected:
    void Start() override;

private:
    Routine WaitAndFinish();
};

}  // namespace zindora
