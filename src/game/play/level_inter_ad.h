#pragma once

#include "engine/core/callback.h"

namespace zindora {

/// The gate of the interstitial that may play inside a level: the clock arms it once enough play
/// time has gone by, and the next fuse shows it when one is ready. An armed gate waits for an ad
/// that is not ready yet and tries again at the following fuse.
class LevelInterAd {
public:
    /// Run after an in-level interstitial: a mini-game's countdown sets it when it starts, and it
    /// is skipped once that countdown is gone with its scene.
    static inline Callback<> OnPlaySuc;

    static void Reset();
    static void ShowPrepare();
    static void TryShow();
    [[nodiscard]] static bool IsArmed() { return _isCanPlay; }

private:
    static inline bool _isCanPlay = false;
};

}  // namespace zindora
