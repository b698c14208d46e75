#pragma once

#include "bench/report.h"

namespace zindora::bench {

/// A busy frame's save: twenty fields changed and committed, beside bare SQLite writing the same
/// rows with the same durability.
[[nodiscard]] Row SaveRow();

}  // namespace zindora::bench
