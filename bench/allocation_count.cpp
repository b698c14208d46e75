// Every form of `new` goes through the plain one or its aligned twin, and every `delete` through
// `Release`; every form pairs with `free`, so that memory never crosses between these forms and a
// sanitizer's.

#include "bench/allocation_count.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <malloc.h>

namespace {

// Thread-local, so the increments need no lock and another thread's work never shows in a frame's
// count.
thread_local std::uint64_t allocations = 0;
// One total for all threads, because memory may be freed on another thread than the one that took
// it. Relaxed order is enough: no other data is published through it.
std::atomic<std::int64_t> heldBytes = 0;

// Counts the block's usable size, which may exceed the size asked for. `Release` reads the same
// figure, so each block takes off what it added.
void* Held(void* memory) {
    heldBytes.fetch_add(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    return memory;
}

void* Allocate(std::size_t size) {
    ++allocations;
    // `new` of zero bytes must give a real pointer, while `malloc(0)` may return null and would
    // pass for a failure.
    if (void* memory = std::malloc(size == 0 ? 1 : size)) return Held(memory);
    throw std::bad_alloc();
}

void* AllocateAligned(std::size_t size, std::align_val_t alignment) {
    ++allocations;
    const auto align = static_cast<std::size_t>(alignment);
    // The size is rounded up to a multiple of the alignment: 100 bytes at 64 become (100 + 63) /
    // 64 * 64 = 128.
    if (void* memory = std::aligned_alloc(align, (size + align - 1) / align * align)) return Held(memory);
    throw std::bad_alloc();
}

void Release(void* memory) {
    if (memory == nullptr) return;
    // Must come before `free`, after which the block's size can no longer be asked.
    heldBytes.fetch_sub(static_cast<std::int64_t>(malloc_usable_size(memory)), std::memory_order_relaxed);
    std::free(memory);
}

}  // namespace

std::uint64_t zindora::bench::ThreadAllocations() {
    return allocations;
}

std::int64_t zindora::bench::HeldByNew() {
    return heldBytes.load(std::memory_order_relaxed);
}

void* operator new(std::size_t size) {
    return Allocate(size);
}
void* operator new[](std::size_t size) {
    return Allocate(size);
}
void* operator new(std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
void* operator new[](std::size_t size, std::align_val_t alignment) {
    return AllocateAligned(size, alignment);
}
// A failed attempt still adds to the thread's count, since `Allocate` counts before it calls
// `malloc`.
void* operator new(std::size_t size, const std::nothrow_t& /*tag*/) noexcept {
    try {
        return Allocate(size);
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t& tag) noexcept {
    return operator new(size, tag);
}
void operator delete(void* memory) noexcept {
    Release(memory);
}
void operator delete[](void* memory) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::size_t /*size*/) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::size_t /*size*/) noexcept {
    Release(memory);
}
void operator delete(void* memory, std::align_val_t /*alignment*/) noexcept {
    Release(memory);
}
void operator delete[](void* memory, std::align_val_t /*alignment*/) noexcept {
    Release(memory);
}
void operator delete(void* memory, const std::nothrow_t& /*tag*/) noexcept {
    Release(memory);
}
void operator delete[](void* memory, const std::nothrow_t& /*tag*/) noexcept {
    Release(memory);
}
