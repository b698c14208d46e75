#pragma once

#include <functional>

#include "engine/core/callback.h"

namespace zindora {

/// The gate of the interstitial that may play inside a level: the clock arms it once enough play
/// time has gone by, and the next fuse shows it when one is ready. The ad itself comes through the
/// door that the ad manager fills; until it does, nothing is ever ready and the gate stays armed.
class LevelInterAd {
public:
    /// Whether an interstitial is loaded, and how to show one at the in-level placement; `done`
    /// must come back whatever happened.
    struct Door {
        std::function<bool()> isReady;
        std::function<void(Callback<> done)> show;
        /// The interstitial between levels, offered when a level is left; `done` always comes.
        std::function<void(Callback<> done)> showLevel;
    };
    static void SetDoor(Door door);

    /// Run after an in-level interstitial, when set.
    static inline std::function<void()> OnPlaySuc;

    static void Reset();
    static void ShowPrepare();
    static void TryShow();
    /// Offers the between-levels interstitial; `then` runs once, whether or not an ad showed.
    static void OfferLevelInterstitial(Callback<> then);
    [[nodiscard]] static bool IsArmed() { return _isCanPlay; }

private:
    static inline bool _isCanPlay = false;
};

}  // namespace zindora
