/*
 * Replaces the global `operator new` and `operator delete` with malloc and free, and counts per
 * thread. Freeing does not lower the count.
 */
#include "allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::int64_t allocations = 0;

} // namespace

std::int64_t allocationCount() {
    return allocations;
}

void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    ++allocations;
    // malloc may return null for a size of 0, which would look like a failure.
    return std::malloc(size > 0 ? size : 1);
}

void* operator new(std::size_t size) {
    // Counted once, by the form above.
    if (void* block = operator new(size, std::nothrow)) return block;
    throw std::bad_alloc();
}

void operator delete(void* block) noexcept {
    std::free(block);
}

void operator delete(void* block, std::size_t) noexcept {
    std::free(block);
}
