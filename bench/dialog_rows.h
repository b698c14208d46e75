#pragma once

#include <vector>

#include "bench/report.h"

namespace zindora::bench {

/// Each dialog that the gallery opens by its template, from the screen it opens over: the processor
/// time from the open to its first finished draw list.
[[nodiscard]] std::vector<Row> DialogRows();

}  // namespace zindora::bench
