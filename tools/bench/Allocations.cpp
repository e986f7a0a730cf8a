/*
 * Replaces the global allocation operators with malloc and free, counting per thread.
 */
#include "Allocations.h"

#include <cstdlib>
#include <new>

namespace {

thread_local std::size_t g_count = 0;

}  // namespace

std::size_t Bench::AllocationCount() { return g_count; }

// The array and non-throwing forms go through these.
void* operator new(std::size_t size) {
    ++g_count;
    // malloc may return null for 0 bytes, which would pass for a failure.
    if (void* memory = std::malloc(size > 0 ? size : 1)) {
        return memory;
    }
    throw std::bad_alloc();
}

void operator delete(void* memory) noexcept { std::free(memory); }

void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }
