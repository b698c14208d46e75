#pragma once

#include <optional>

#include "data/design/grids.h"
#include "engine/core/callback.h"
#include "engine/core/date_time.h"

namespace zindora::passes {

/// The road of rewards: a cycle of a few days, counted on the device's calendar from an opening
/// date so that every player's cycles end at the same local midnights. Each won level takes the
/// player a step along a road of three markers, and every third step pays a reward: the cycle's
/// fixed rows in turn, then random ones. The steps are saved in the player's `Other` table; the
/// road itself is shown by `RoadToRichesDialog`.
class RoadToRichesMgr {
public:
    /// Steps a group of the road holds; the last of them pays.
    static constexpr int kGroupSteps = 3;
    /// The cycle's length in days where the setting gives none that can be used.
    static constexpr int kDefaultPeriod = 3;
    static constexpr const char* kPlace = "Road_To_Wealth";

    [[nodiscard]] static RoadToRichesMgr& I();

    /// Works out the running cycle on the device's clock; a cycle that has ended gives way to the
    /// one that holds today, with no steps taken.
    void Initialized();
    /// The running cycle's end; none while the road is locked or not open yet.
    [[nodiscard]] std::optional<DateTime> EndTime() const { return _endTime; }
    /// Whole seconds left in the running cycle, truncated; 0 without one.
    [[nodiscard]] int RemainingSeconds() const;
    /// Pays the reward of the group just completed; `callback` runs once its dialog has closed, or
    /// at once when the tables give nothing to pay.
    void ClaimReward(Callback<> callback);
    /// The reward of the group just completed: "fixed" row k for the k-th claim of the cycle while
    /// there is one (row 0 is never paid), else a random "random" row; empty when neither has one.
    [[nodiscard]] IntGrid GetReward() const;
    /// The cycle's length in days from the setting's second text: 3 for anything that is not a
    /// whole number above 0.
    [[nodiscard]] static int Period();

private:
    std::optional<DateTime> _endTime;
};

}  // namespace zindora::passes
