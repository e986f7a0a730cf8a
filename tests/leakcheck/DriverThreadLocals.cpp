// The leak check must survive a loaded library's thread-local block that starts 16 bytes past a page boundary, on a
// thread that is still running. The address sanitizer's allocator puts its own header in the 16 bytes before every
// small block, and the leak checker's guess at an old C library's layout reads that header as the block's bounds,
// then scans from an address such as 0x4090 and crashes. The GL driver's blocks land there now and then. What only
// such a block points to must still count as reachable.
//
//   leak-check-driver-tls LIBRARY    exits 0 when the check passed, 77 when no block could be put there

#include <dlfcn.h>
#include <sanitizer/lsan_interface.h>

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <future>
#include <mutex>
#include <thread>

namespace {

constexpr std::uintptr_t PAGE = 4096;
constexpr std::uintptr_t MISREAD_OFFSET = 16;
constexpr int THREADS_TO_TRY = 64;
constexpr int ALLOCATIONS_TO_WALK = 4096;
constexpr int NOT_PLACED = 77;

using SizeOf = std::size_t (*)();
using Touch = void* (*)();
using Release = void (*)();

std::uintptr_t InPage(const void* address) { return reinterpret_cast<std::uintptr_t>(address) % PAGE; }

/// Takes and frees blocks of the given size until the allocator's next one would start at the misread offset.
/// Freed blocks wait in the sanitizer's quarantine, so each new one comes from further on.
void WalkUpToMisreadBlock(std::size_t size) {
    void* previous = std::malloc(size);
    for (int i = 0; i < ALLOCATIONS_TO_WALK; ++i) {
        void* current = std::malloc(size);
        const auto step = reinterpret_cast<std::uintptr_t>(current) - reinterpret_cast<std::uintptr_t>(previous);
        std::free(previous);
        previous = current;
        if ((InPage(current) + step) % PAGE == MISREAD_OFFSET) {
            break;
        }
    }
    std::free(previous);
}

struct Gate {
    std::mutex mutex;
    std::condition_variable changed;
    bool isOpen = false;

    void Wait() {
        std::unique_lock lock(mutex);
        changed.wait(lock, [this] { return isOpen; });
    }
    void Open() {
        const std::scoped_lock lock(mutex);
        isOpen = true;
        changed.notify_all();
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s LIBRARY\n", argv[0]);
        return 2;
    }
    void* library = dlopen(argv[1], RTLD_NOW);
    if (library == nullptr) {
        std::fprintf(stderr, "%s\n", dlerror());
        return 2;
    }
    const auto blockSize = reinterpret_cast<SizeOf>(dlsym(library, "ThreadLocalBlockSize"));
    const auto touch = reinterpret_cast<Touch>(dlsym(library, "TouchThreadLocalBlock"));
    const auto release = reinterpret_cast<Release>(dlsym(library, "ReleaseThreadLocalBlock"));

    // Each thread that misses ends at once; the one that places its block waits through the check.
    Gate checked;
    std::thread holder;
    for (int attempt = 0; attempt < THREADS_TO_TRY && !holder.joinable(); ++attempt) {
        std::promise<bool> placing;
        std::future<bool> isPlaced = placing.get_future();
        std::thread thread([&, placing = std::move(placing)]() mutable {
            WalkUpToMisreadBlock(blockSize());
            const bool hit = InPage(touch()) == MISREAD_OFFSET;
            placing.set_value(hit);
            if (hit) {
                checked.Wait();
            }
            release();
        });
        if (isPlaced.get()) {
            holder = std::move(thread);
        } else {
            thread.join();
        }
    }
    if (!holder.joinable()) {
        std::fprintf(stderr, "no thread-local block started %u bytes into a page\n",
                     static_cast<unsigned>(MISREAD_OFFSET));
        return NOT_PLACED;
    }

    const int leaks = __lsan_do_recoverable_leak_check();
    checked.Open();
    holder.join();
    dlclose(library);
    std::printf("the leak check passed with a thread-local block %u bytes into a page\n",
                static_cast<unsigned>(MISREAD_OFFSET));
    return leaks == 0 ? EXIT_SUCCESS : EXIT_FAILURE;
}
