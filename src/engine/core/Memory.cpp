#include "engine/core/Memory.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>

namespace Engine::Memory {

void GiveBack(std::span<std::byte> block) {
#if !defined(__SANITIZE_ADDRESS__)  // The sanitizer's allocator keeps a freed block whole for a while.
    static const auto PAGE = static_cast<std::uintptr_t>(sysconf(_SC_PAGESIZE));
    const auto start = reinterpret_cast<std::uintptr_t>(block.data());
    const std::uintptr_t first = (start + PAGE - 1) / PAGE * PAGE;
    const std::uintptr_t end = (start + block.size()) / PAGE * PAGE;
    if (end > first) {
        // Only pages that hold nothing but the block's own bytes: the pools' records of it lie outside them.
        madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED);
    }
#else
    (void)block;
#endif
}

}  // namespace Engine::Memory
