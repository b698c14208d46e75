#pragma once

#include <optional>

#include "engine/core/date_time.h"

namespace zindora::passes {

/// The road of rewards: from its unlock level each first clear takes the player a step along it,
/// and a loss sends them back to its start. It comes with the passes; until then no period runs.
class RoadToRichesMgr {
public:
    [[nodiscard]] static RoadToRichesMgr& I();

    /// Sets the road up for the running period once the player has reached its unlock level.
    void Initialized();
    /// The running period's end; none while no period runs.
    [[nodiscard]] std::optional<DateTime> EndTime() const;
};

}  // namespace zindora::passes
