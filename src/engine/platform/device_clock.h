#pragma once

#include "engine/core/clock.h"

namespace zindora {

/// The device's clocks as they are now: uptime with sleep included, the wall clock, and the local
/// offset from UTC now and without summer time. Only the game's window reads them; everything else
/// reads `Clock`.
[[nodiscard]] DeviceTime ReadDeviceClock();

}  // namespace zindora
