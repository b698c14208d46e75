#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/json.h"
#include "engine/core/ordered_map.h"
#include "game/mail/mail_records.h"

namespace zindora::teams {

/// The lives waiting for the player on the service, one entry per life a mate sent.
struct EnergysInfo {
    using EnergyInfo = mail::EnergyInfo;

    OrderedMap<std::string, EnergyInfo> Lives;

    /// Members are matched whatever their case; a value that is no object throws `Error`.
    [[nodiscard]] static EnergysInfo FromJson(const Json& value);
};

/// The player's running request for lives (also the shape of the board's request post). The ask
/// button reads only how long it has left, in ticks of 100 nanoseconds.
struct ApplyEnergyInfo {
    std::string guid;
    std::string type;
    std::string userId;
    std::string userName;
    int lifeReceived = 0;
    int lifeMax = 0;
    std::vector<std::string> lifeSenders;
    std::string created;
    std::string endTime;
    std::int64_t endTimeSpan = 0;
    bool canHelp = false;

    [[nodiscard]] static ApplyEnergyInfo FromJson(const Json& value);
};

}  // namespace zindora::teams
