#pragma once

#include "app/options.h"

namespace zindora::app {

/// Runs the game in its window until the player closes it. Returns the process's exit status;
/// throws `Error` (or `NoDisplay`) with one line for the player when it cannot start.
int RunWindowedGame(const Options& options);

}  // namespace zindora::app
