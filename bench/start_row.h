#pragma once

#include "bench/report.h"

namespace zindora::bench {

/// Process start to the loading screen's first finished frame, beside a bare process that makes the
/// same offscreen GL context and finishes one cleared frame. Both run as fresh processes of this
/// program, so both pay for loading it.
[[nodiscard]] Row StartRow(const char* program);

/// What the two child processes do: one frame and out, without tearing anything down.
[[noreturn]] void BareFrame();
[[noreturn]] void FirstGameFrame();

}  // namespace zindora::bench
