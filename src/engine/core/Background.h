#pragma once

#include <atomic>
#include <chrono>
#include <future>
#include <type_traits>
#include <utility>

namespace Engine::Background {

/// How many pieces of work started by `Run` have not ended yet, in the whole process.
std::atomic<int>& Running();

/// Starts `work` on a thread of its own, as `std::async` does, and counts it while it runs, so that a measure of the
/// process's memory can wait for a quiet moment instead of reading a picture or a sound half decoded.
template <class Work>
[[nodiscard]] std::future<std::invoke_result_t<std::decay_t<Work>&>> Run(Work&& work) {
    Running().fetch_add(1);
    return std::async(std::launch::async, [work = std::forward<Work>(work)]() mutable {
        struct Ended {
            ~Ended() { Running().fetch_sub(1); }
        } ended;
        return work();
    });
}

/// Waits until no such work runs, at most `limit`; gives whether that moment came.
bool AwaitQuiet(std::chrono::milliseconds limit);

}  // namespace Engine::Background
