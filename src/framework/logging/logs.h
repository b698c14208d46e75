#pragma once

#include "framework/logging/logger.h"

namespace zindora {

/// The game's loggers: "Common" for the framework's notes, "Net" for the server layers. Logging
/// starts with the start-up object and ends with it; before and after, lines go nowhere.
class Logs {
public:
    /// Opens this run's log file in the data folder and makes "Net".
    static void Init();
    /// Closes the file and drops "Net".
    static void Destroy();

    [[nodiscard]] static nuvok::Logger& Common();
    /// Before `Init` a logger that nothing hears.
    [[nodiscard]] static nuvok::Logger& Net();
};

}  // namespace zindora
