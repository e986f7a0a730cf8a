#pragma once

#include <benchmark/benchmark.h>

#include <functional>
#include <optional>

#include "engine/core/Runtime.h"

namespace Bench {

/// A headless run at 1280x720 on a simulated clock, with drawing on and a data folder of its own.
class BenchRun {
public:
    BenchRun();
    BenchRun(const BenchRun&) = delete;
    BenchRun& operator=(const BenchRun&) = delete;
    ~BenchRun();

    /// Times whole frames, up to their last pixel, and calls `eachFrame` at the start of each. It also reports
    /// "floors", a frame's time over that of floor/Frame, and "allocations", the main thread's in one frame.
    void MeasureFrames(benchmark::State& state, const std::function<void()>& eachFrame = {});
    /// The same, but only one frame in each round is timed: `untimed` leads up to it, and may run frames itself.
    void MeasureFrames(benchmark::State& state, const std::function<void()>& eachFrame,
                       const std::function<void()>& untimed);

private:
    Engine::Path m_dataFolder;
    std::optional<Engine::Runtime> m_runtime;
};

/// With MARLO_BENCH_ITERATIONS set, a frame measurement runs that many rounds instead of as many as its time allows,
/// so that two builds leave the same last frame.
void FixIterations(benchmark::internal::Benchmark* benchmark);

}  // namespace Bench

/// Registers a benchmark that is timed by the wall clock, because software drawing runs on other threads.
#define FRAME_BENCHMARK(name, function) \
    BENCHMARK(function)->Name(name)->UseRealTime()->Unit(benchmark::kMillisecond)->Apply(Bench::FixIterations)
