#pragma once

#include "engine/core/callback.h"

namespace zindora {

/// What `SceneMgr` asks of the waiting overlay ("Template/WaitingDialog"), which blocks taps while
/// the game waits for a server or the store, and shows a spinner only once the wait is long. The
/// overlay's component implements it; the scene manager keeps only this side of it.
class IWaitingOverlay {
public:
    virtual ~IWaitingOverlay() = default;

    /// Blocks taps at once, shows the spinner after `fShowTime` seconds (never when negative), and
    /// after `fDestroyTime` seconds (never when not positive) runs `callback` and, when
    /// `b_destroy`, destroys itself.
    virtual void Show(float fDestroyTime, float fShowTime, Callback<> callback, bool b_destroy) = 0;
    /// As `Show`, and ends early when the store reports ready, running the action stored before.
    virtual void ShowIAPLoading(float fDestroyTime, float fShowTime, Callback<> callback, bool b_destroy) = 0;
    virtual void SetOnIAPLoadingSuc(Callback<> ready) = 0;
    /// The share done, 0 to 1, once the spinner shows.
    virtual void Progress(float va) = 0;
    /// Goes at once, running nothing.
    virtual void Destroy_() = 0;
};

}  // namespace zindora
