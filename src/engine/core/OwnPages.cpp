/*
 * Maps anonymous pages and unmaps them again, keeping an atomic count of the bytes held, since
 * several threads may do either. On the main thread the unmapping is handed to the background.
 */
#include "engine/core/OwnPages.h"

#include <sys/mman.h>

#include <atomic>
#include <thread>

#include "engine/core/Background.h"

namespace Engine::Detail {
namespace {

/// The thread that runs the frame: made at program start, which runs on it.
const std::thread::id MAIN_THREAD = std::this_thread::get_id();

std::atomic<std::size_t> held{0};

}  // namespace

void* TakePages(std::size_t bytes) {
    void* pages = mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS, -1, 0);
    if (pages == MAP_FAILED) {
        throw std::bad_alloc();
    }
    // Counts the bytes asked for, though the mapping is rounded up to whole pages; the release
    // must pass the same figure.
    held.fetch_add(bytes);
    return pages;
}

void GivePagesBack(void* pages, std::size_t bytes) {
    held.fetch_sub(bytes);
    if (std::this_thread::get_id() != MAIN_THREAD) {
        munmap(pages, bytes);
        return;
    }
    Background::Forget([pages, bytes] { munmap(pages, bytes); });
}

}  // namespace Engine::Detail

std::size_t Engine::OwnPagesHeld() { return Detail::held.load(); }
