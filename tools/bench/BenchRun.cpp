/*
 * Runs the engine for a benchmark and measures whole frames against a floor frame timed on the
 * same machine. MeasureFrames warms up, times the floor, runs the benchmark's rounds, and times
 * the floor again before it reports averages per round. The environment can fix the number of
 * rounds and have last frames saved.
 */
#include "BenchRun.h"

#include <fmt/format.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "Allocations.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/system/Screen.h"
#include "floor/FloorFrame.h"

namespace Bench {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr double FRAME_SECONDS = 1.0 / 30;
/// Enough to compile the shaders, upload the textures and grow every buffer.
constexpr int WARM_UP_FRAMES = 5;
constexpr int FLOOR_SAMPLES = 30;

// The first draw is left out of the time, so that one-off setup does not count. The result is the
// mean of the other draws.
Seconds TimeFloor() {
    Measure::FloorFrame floor;
    floor.Draw();
    const auto start = Clock::now();
    for (int sample = 0; sample < FLOOR_SAMPLES; ++sample) {
        floor.Draw();
    }
    return Seconds(Clock::now() - start) / FLOOR_SAMPLES;
}

/// With MARLO_BENCH_SHOTS naming a folder, each measurement leaves its last frame there, numbered in the order of
/// the run, to compare two builds that should draw the same.
void SaveLastFrame() {
    // Lasts for the whole process and goes up only when a picture is saved, so measurements
    // without drawing leave no gaps in the numbers.
    static int count = 0;
    const char* folder = std::getenv("MARLO_BENCH_SHOTS");
    if (folder == nullptr || !Engine::Screen::IsDrawing()) {
        return;
    }
    std::filesystem::create_directories(folder);
    const Engine::Picture frame = Engine::RenderPipeline::Get().ScreenTexture().Read();
    frame.SavePng(std::filesystem::path(folder) / fmt::format("{}.png", ++count));
}

}  // namespace

void FixIterations(benchmark::internal::Benchmark* benchmark) {
    if (const char* iterations = std::getenv("MARLO_BENCH_ITERATIONS")) {
        // Text that is not a number makes stoll throw.
        benchmark->Iterations(std::stoll(iterations));
    }
}

// The process id keeps runs at the same time out of each other's folders.
BenchRun::BenchRun() : m_dataFolder(std::filesystem::temp_directory_path() / fmt::format("marlo-bench-{}", getpid())) {
    m_runtime.emplace(Engine::RuntimeOptions{.dataFolder = m_dataFolder, .fixedStep = FRAME_SECONDS, .seed = 1});
    Engine::Screen::SetDrawing(true);
}

BenchRun::~BenchRun() {
    // The runtime has to end before its data folder is removed. The error code keeps a failed
    // removal from throwing out of the destructor.
    m_runtime.reset();
    std::error_code ignored;
    std::filesystem::remove_all(m_dataFolder, ignored);
}

void BenchRun::MeasureFrames(benchmark::State& state, const std::function<void()>& eachFrame) {
    MeasureFrames(state, eachFrame, {});
}

void BenchRun::MeasureFrames(benchmark::State& state, const std::function<void()>& eachFrame,
                             const std::function<void()>& untimed) {
    const auto runFrame = [&] {
        if (eachFrame) {
            eachFrame();
        }
        m_runtime->Frame();
        if (Engine::Screen::IsDrawing()) {
            // Waits for the drawing to end, so that its cost falls within the frame that caused
            // it.
            Engine::Graphics::Finish();
        }
    };
    for (int frame = 0; frame < WARM_UP_FRAMES; ++frame) {
        runFrame();
    }

    // Taken before and after the rounds and averaged, which evens out a machine that slows down or
    // speeds up meanwhile.
    const Seconds floorBefore = TimeFloor();
    Seconds elapsed{0};
    std::size_t allocations = 0;
    std::int64_t pixels = 0;
    for ([[maybe_unused]] auto iteration : state) {
        if (untimed) {
            state.PauseTiming();
            untimed();
            if (Engine::Screen::IsDrawing()) {
                Engine::Graphics::Finish();  // What the untimed frames drew is not the timed frame's work.
            }
            state.ResumeTiming();
        }
        // Read after the untimed part, so that its allocations and pixels stay out of the totals.
        const std::size_t allocationsBefore = AllocationCount();
        const std::int64_t pixelsBefore = Engine::GpuTexture::AllDrawnPixels();
        const auto start = Clock::now();
        runFrame();
        elapsed += Clock::now() - start;
        allocations += AllocationCount() - allocationsBefore;
        pixels += Engine::GpuTexture::AllDrawnPixels() - pixelsBefore;
    }
    SaveLastFrame();
    const Seconds floor = (floorBefore + TimeFloor()) / 2;

    // The counter divides by the number of rounds: 3 seconds over 100 rounds with a floor of 0.01
    // seconds gives 3 floors.
    state.counters["floors"] = benchmark::Counter(elapsed / floor, benchmark::Counter::kAvgIterations);
    state.counters["allocations"] = benchmark::Counter(allocations, benchmark::Counter::kAvgIterations);
    // Pixels drawn, in screens: the device's work, which unlike the timing does not depend on how busy the machine is.
    const double screen = static_cast<double>(Engine::Screen::Width()) * Engine::Screen::Height();
    state.counters["screens"] = benchmark::Counter(pixels / screen, benchmark::Counter::kAvgIterations);
}

}  // namespace Bench
