// A library that the test loads at run time, as the window system loads the GL driver, with a block of thread-local
// storage that the C library therefore allocates on the heap for each thread that first touches it.

#include <array>
#include <cstddef>
#include <cstdlib>

namespace {

constexpr std::size_t HELD_BYTES = 100;

thread_local std::array<void*, 4> g_block;

}  // namespace

extern "C" std::size_t ThreadLocalBlockSize() { return sizeof(g_block); }

/// Gives the calling thread's block, which then holds the only pointer to memory of its own.
extern "C" void* TouchThreadLocalBlock() {
    g_block[0] = std::malloc(HELD_BYTES);
    return g_block.data();
}

extern "C" void ReleaseThreadLocalBlock() { std::free(g_block[0]); }
