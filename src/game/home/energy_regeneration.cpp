#include "game/home/energy_regeneration.h"

#include <algorithm>
#include <cstdint>

namespace zindora::home {

EnergyRegeneration::Step EnergyRegeneration::Next(int value, int cap, int period,
                                                  std::optional<DateTime> gainTime, DateTime now) {
    if (value >= cap) return {.outcome = Outcome::Full};
    const DateTime start = gainTime.value_or(now);
    if (period <= 0) return {.outcome = Outcome::Stopped, .gainTime = start};
    // Cut toward zero: a gain time in the future (the clock was set back) is a negative wait.
    const auto elapsed = static_cast<std::int64_t>((now - start).TotalSeconds());
    const auto gained = elapsed / period;
    const auto credit = std::min<std::int64_t>(gained, cap - value);
    if (credit >= 1) {
        return {.outcome = Outcome::Credit,
                .credit = static_cast<int>(credit),
                .gainTime = start.AddSeconds(static_cast<double>(credit * period))};
    }
    return {
        .outcome = Outcome::Countdown, .remaining = static_cast<int>(period - elapsed), .gainTime = start};
}

}  // namespace zindora::home
