#pragma once

#include <cstddef>

namespace zindora::test {

/// Counts the allocations that this thread makes while the probe is open, through the test
/// program's own `operator new`: an unchanged frame must allocate nothing.
class AllocationProbe {
public:
    AllocationProbe();
    ~AllocationProbe();
    AllocationProbe(const AllocationProbe&) = delete;
    AllocationProbe& operator=(const AllocationProbe&) = delete;

    [[nodiscard]] std::size_t Count() const;
};

}  // namespace zindora::test
