#pragma once

#include "engine/core/hook.h"

namespace zindora {

/// The gate of the interstitial that may play inside a level: the clock arms it once enough play
/// time has gone by, and the next fuse shows it when one is ready. An armed gate waits for an ad
/// that is not ready yet and tries again at the following fuse.
class LevelInterAd {
public:
    /// Run after an in-level interstitial, when set.
    static inline Hook<void()> OnPlaySuc{"LevelInterAd::OnPlaySuc", HookFill::Optional,
                                         "the mini-games' countdown, which comes with the mini-games"};

    static void Reset();
    static void ShowPrepare();
    static void TryShow();
    [[nodiscard]] static bool IsArmed() { return _isCanPlay; }

private:
    static inline bool _isCanPlay = false;
};

}  // namespace zindora
