#pragma once

#include <cstdint>

// Counts what a program allocates, thread by thread, so that a frame can be shown to allocate
// nothing. Linking `zindora_allocation_count` replaces the global forms of `new` and `delete`; the
// bench and the idle-frame tests do, the game never does.

namespace zindora::bench {

/// Allocations made on this thread since the program started.
[[nodiscard]] std::uint64_t ThreadAllocations();

}  // namespace zindora::bench
