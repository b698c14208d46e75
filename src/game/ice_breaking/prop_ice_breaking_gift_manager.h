#pragma once

#include "engine/core/callback.h"

namespace zindora::ice_breaking {

/// The ice-breaking prop offer: a pack offered as a level starts, to a player who has passed
/// enough levels since it last showed. Its packs and screens come with the passes and calendar
/// features; until then the offer stays closed, and only its count of passed levels runs.
class PropIceBreakingGiftManager {
public:
    [[nodiscard]] static PropIceBreakingGiftManager& I();

    /// Adds n to the levels passed since the offer last showed; nothing before it first shows.
    void AddPassLevelCount(int n);
    /// Opens the fitting offer with `closeCallback` as its close callback, or runs the callback at
    /// once: the offer is closed.
    void TryPopGift(Callback<> closeCallback);
};

}  // namespace zindora::ice_breaking
