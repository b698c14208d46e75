/*
 * Takes the thread's running allocation total at construction, and Count subtracts it from the
 * total at the call.
 */
#include "unit/engine/ui/allocation_probe.h"

#include "bench/allocation_count.h"

namespace zindora::test {

AllocationProbe::AllocationProbe() : _before(bench::ThreadAllocations()) {}

std::size_t AllocationProbe::Count() const {
    return static_cast<std::size_t>(bench::ThreadAllocations() - _before);
}

}  // namespace zindora::test
