#pragma once

#include <cstddef>
#include <cstdint>

namespace zindora::test {

/// Counts the allocations that this thread makes while the probe is open, through the test
/// program's own `operator new`: an unchanged frame must allocate nothing.
class AllocationProbe {
public:
    AllocationProbe();

    [[nodiscard]] std::size_t Count() const;

private:
    std::uint64_t _before;
};

}  // namespace zindora::test
