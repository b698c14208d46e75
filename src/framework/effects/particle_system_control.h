#pragma once

#include <string>

#include "engine/core/callback.h"
#include "engine/core/enum_names.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "engine/scene/component_type.h"

namespace zindora {

class ParticleSystem;

/// A burst that a template places and that tidies itself away: once its delay, or else the
/// effect's own duration, has passed it tells whoever asked and then hides or destroys its object,
/// as the template chose. The wait runs once per object.
class ParticleSystemControl : public Component {
public:
    ZINDORA_NESTED_ENUM(ParticleSystemOperateType, None = 0, Hide = 1, Destroy = 2);

    static void Declare(Declaration<ParticleSystemControl>& declare);

    /// Shows the object and starts every active effect on it and below it.
    void Play(Callback<> callback);
    /// The same for a template's event, with no one to tell.
    void Play() { Play({}); }

    ParticleSystemOperateType _kOperateType = ParticleSystemOperateType::None;
    /// Seconds; 0 waits for the effect's duration.
    float _fDelay = 0.0f;

protected:
    void Start() override;

private:
    Routine Wait();

    Callback<> _funcComplete;
};

/// An effect shown at a place on demand and hidden again once it has played, half a second after
/// its duration; the object stays to be played again.
class ParticleSystemStop : public Component {
public:
    static void Declare(Declaration<ParticleSystemStop>& declare);

    void Play(Vec3 pos);
    void _hide(bool isHide);

    bool isStop = false;
    float stopTime = 0.0f;

private:
    void _stop();

    ParticleSystem* _particle = nullptr;
    bool _cached = false;
};

/// One whole number and one text that a template carries for the code that finds it.
class DataBase : public Component {
public:
    static void Declare(Declaration<DataBase>& declare);

    int nParam = 0;
    std::string sParam;
};

}  // namespace zindora
