#pragma once

#include <cstdint>

// Counts what a program allocates, thread by thread, so that a frame can be shown to allocate
// nothing, and the bytes that `new` holds, so that the game's own heap can be told from what
// libraries written in C hold with `malloc` (the GL driver's copies of the textures among them).
// Linking `zindora_allocation_count` replaces the global forms of `new` and `delete`; the bench and
// the test programs do, the game never does.

namespace zindora::bench {

/// Allocations made on this thread since the program started.
[[nodiscard]] std::uint64_t ThreadAllocations();

/// The bytes that `new` holds now, on every thread: the C++ code's heap, ours and the standard
/// library's, without what C libraries take with `malloc`.
[[nodiscard]] std::int64_t HeldByNew();

}  // namespace zindora::bench
