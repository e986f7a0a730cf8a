#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <stdexcept>
#include <thread>
#include <vector>

#include "engine/core/Background.h"

namespace Engine {
namespace {

TEST(BackgroundWork, WorkStartedOnceThePoolsAreGoneAtTheProgramsEndIsDoneOnTheThreadThatStartsIt) {
    // As a flush of the save by an exit handler that runs after the pools, which were made after it, are destroyed.
    const pid_t child = fork();
    if (child == 0) {
        std::atexit([] {
            const int done = Background::RunAlone([] { return 1; }).get() + Background::Run([] { return 1; }).get();
            std::_Exit(done == 2 ? 0 : 3);
        });
        (void)Background::Run([] { return 0; }).get();
        (void)Background::RunAlone([] { return 0; }).get();
        std::exit(0);
    }
    int status = 0;
    waitpid(child, &status, 0);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(BackgroundWork, AChildOfForkDoesItsWorkAndEndsThoughItHasNoneOfTheWorkers) {
    // As the tests that kill a writer do: the parent has work under way on a worker of each pool, and the other
    // workers wait for more, as it forks. The child has copies of their queues and locks, and none of the threads.
    std::atomic<bool> isReleased = false;
    const auto held = [&isReleased] {
        while (!isReleased) {
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
    };
    std::vector<Background::Future<void>> busy;
    busy.push_back(Background::Run(held));
    busy.push_back(Background::RunAlone(held));
    while (Background::Running().load() == 0) {
        std::this_thread::yield();
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(50));  // The workers take the work up.
    const pid_t child = fork();
    if (child == 0) {
        alarm(20);  // A child that waits for ever is ended, and counted below as one that did not end well.
        const int done = Background::Run([] { return 1; }).get() + Background::RunAlone([] { return 1; }).get();
        const bool isQuiet = Background::AwaitQuiet(std::chrono::seconds(5));
        std::exit(done == 2 && isQuiet ? 0 : 3);  // With the statics' destructors, the pools' among them.
    }
    int status = 0;
    waitpid(child, &status, 0);
    isReleased = true;
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
}

TEST(BackgroundWork, ManyPiecesAtOnceShareAFewWorkersAndEachGivesItsOwnResult) {
    constexpr int PIECES = 64;
    std::atomic<int> atOnce = 0;
    std::atomic<int> mostAtOnce = 0;
    std::vector<Background::Future<int>> results;
    for (int piece = 0; piece < PIECES; ++piece) {
        results.push_back(Background::Run([piece, &atOnce, &mostAtOnce] {
            const int now = ++atOnce;
            int most = mostAtOnce;
            while (now > most && !mostAtOnce.compare_exchange_weak(most, now)) {
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            --atOnce;
            if (piece == PIECES / 2) {
                throw std::runtime_error("no good");
            }
            return piece * piece;
        }));
    }
    // Left to the workers alone: a wait would run a piece that none has taken yet on this thread as well.
    EXPECT_TRUE(Background::AwaitQuiet(std::chrono::seconds(5)));
    for (int piece = 0; piece < PIECES; ++piece) {
        if (piece == PIECES / 2) {
            EXPECT_THROW(results[piece].get(), std::runtime_error);
        } else {
            EXPECT_EQ(results[piece].get(), piece * piece);
        }
    }
    EXPECT_LE(mostAtOnce, Background::WorkerCount());
    EXPECT_GE(Background::WorkerCount(), 2);
}

TEST(BackgroundWork, AWaitRunsWorkThatNoWorkerHasTakenAndAResultThatGoesWaitsForItsWork) {
    std::atomic<bool> isReleased = false;
    std::vector<Background::Future<void>> busy;
    for (int worker = 0; worker < Background::WorkerCount(); ++worker) {
        busy.push_back(Background::Run([&isReleased] {
            while (!isReleased) {
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            }
        }));
    }
    EXPECT_EQ(Background::Run([] { return 7; }).get(), 7);
    // Each worker waits for work of its own, queued behind the rest.
    std::vector<Background::Future<int>> nested;
    for (int piece = 0; piece < 2 * Background::WorkerCount(); ++piece) {
        nested.push_back(Background::Run([] { return Background::Run([] { return 5; }).get(); }));
    }
    isReleased = true;
    EXPECT_TRUE(std::ranges::all_of(nested, [](Background::Future<int>& result) { return result.get() == 5; }));

    std::atomic<int> ended = 0;
    const auto slowly = [&ended] {
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        ++ended;
    };
    { const Background::Future<void> dropped = Background::Run(slowly); }
    EXPECT_EQ(ended, 1);
    Background::Future<void> replaced = Background::Run(slowly);
    replaced = {};
    EXPECT_EQ(ended, 2);
}

}  // namespace
}  // namespace Engine
