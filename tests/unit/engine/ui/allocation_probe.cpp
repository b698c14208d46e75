#include "unit/engine/ui/allocation_probe.h"

#include <cstdlib>
#include <new>

namespace {

thread_local int openProbes = 0;
thread_local std::size_t allocations = 0;

}  // namespace

// Every form that allocates through `malloc` is replaced together, so that no library pairs one of
// ours with one of the runtime's; the aligned forms are left to the runtime, as a pair.
void* operator new(std::size_t size) {
    if (openProbes > 0) ++allocations;
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return memory;
    throw std::bad_alloc();
}
void* operator new[](std::size_t size) {
    return operator new(size);
}
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    if (openProbes > 0) ++allocations;
    return std::malloc(size == 0 ? 1 : size);
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    std::free(memory);
}
void operator delete[](void* memory) noexcept {
    std::free(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    std::free(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
    std::free(memory);
}

namespace zindora::test {

AllocationProbe::AllocationProbe() {
    if (openProbes++ == 0) allocations = 0;
}

AllocationProbe::~AllocationProbe() {
    --openProbes;
}

std::size_t AllocationProbe::Count() const {
    return allocations;
}

}  // namespace zindora::test
