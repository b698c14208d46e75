#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace zindora::home {

/// The rule by which lives come back: one life for every whole period since the saved gain time,
/// up to the regeneration cap, counted by the device clock whenever the energy counter draws itself.
/// Lives earned while the game was closed or a level ran arrive the next time the counter shows.
/// Plain arithmetic, so that the counter only shows what it decides.
class EnergyRegeneration {
public:
    enum class Outcome {
        /// At or above the cap: no period runs, and the saved gain time is cleared.
        Full,
        /// `credit` lives are due; the gain time moves on by as many whole periods.
        Credit,
        /// Nothing is due yet; `remaining` seconds are left of the running period.
        Countdown,
        /// The period length is not positive, a fault of the tables: nothing comes back.
        Stopped,
    };

    struct Step {
        Outcome outcome = Outcome::Full;
        int credit = 0;
        int remaining = 0;
        /// The gain time to save; none when it is to be cleared.
        std::optional<DateTime> gainTime;
    };

    /// `gainTime` is the saved start of the running period, none when none runs or it did not read.
    [[nodiscard]] static Step Next(int value, int cap, int period, std::optional<DateTime> gainTime,
                                   DateTime now);
};

}  // namespace zindora::home
