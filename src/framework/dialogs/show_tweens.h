#pragma once

#include "engine/core/math.h"
#include "engine/scene/component_type.h"
#include "engine/tween/tween.h"

namespace zindora {

/// Fades its node in the first time it is shown: a reward that appears in a dialog.
class TweenFade : public Component {
public:
    static void Declare(Declaration<TweenFade>& declare);

    /// The fade's length.
    float fDelay = 0.3f;
    float fAlphaStart = 0.0f;
    float fAlphaEnd = 1.0f;

protected:
    void Start() override;
    void Disabled() override;

private:
    Tween _tween;
};

/// Spins its node for as long as it is shown, by default one turn clockwise every 3 s: the rays
/// behind a chest, a loading wheel. Each showing starts again.
class TweenRotate : public Component {
public:
    static void Declare(Declaration<TweenRotate>& declare);

    /// One round's turn in degrees, beyond 360 where it says so.
    Vec3 vRotate{0.0f, 0.0f, -360.0f};
    /// Seconds a round.
    float fDelay = 3.0f;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    Tween _tween;
};

/// Pops its node up from `fStart` past `fEnd` and back each time it is shown; with `bLoop` it
/// pops again after every `fWait` seconds: a button that begs to be tapped.
class TweenScale : public Component {
public:
    static void Declare(Declaration<TweenScale>& declare);

    float fDelay = 0.3f;
    float fWait = 0.3f;
    float fStart = 0.0f;
    float fEnd = 1.0f;
    bool bLoop = false;

protected:
    void Enabled() override;
    void Disabled() override;

private:
    Sequence _sequence;
};

}  // namespace zindora
