#pragma once

#include <cstddef>

namespace zindora {

/// What the process's heap holds: what the game has allocated and what the allocator has taken from
/// the system to serve it, in bytes.
struct MemoryUse {
    std::size_t allocated = 0;
    std::size_t reserved = 0;
};

[[nodiscard]] MemoryUse ReadMemoryUse();

}  // namespace zindora
