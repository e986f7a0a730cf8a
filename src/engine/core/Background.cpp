#include "engine/core/Background.h"

#include <thread>

namespace Engine::Background {

namespace {

constexpr std::chrono::milliseconds POLL_INTERVAL{2};

}  // namespace

std::atomic<int>& Running() {
    static std::atomic<int> running{0};
    return running;
}

bool AwaitQuiet(std::chrono::milliseconds limit) {
    const auto until = std::chrono::steady_clock::now() + limit;
    while (Running().load() > 0) {
        if (std::chrono::steady_clock::now() >= until) {
            return false;
        }
        std::this_thread::sleep_for(POLL_INTERVAL);
    }
    return true;
}

}  // namespace Engine::Background
