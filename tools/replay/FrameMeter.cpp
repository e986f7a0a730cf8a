#include "replay/FrameMeter.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <fstream>
#include <stdexcept>

#include "Probes.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/render/Graphics.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "floor/FloorFrame.h"
#include "ui/overlays/LoadingHandler.h"

namespace Replay {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

/// The floor is drawn this often, and so many times in a row, to follow the machine's load through the run.
constexpr int FRAMES_PER_FLOOR = 300;
constexpr int FLOOR_SAMPLES = 10;
constexpr double KILOBYTES_PER_MEGABYTE = 1024;
constexpr double SHARE_TO_PERCENT = 100;
/// The floor moves a little over a run, so frames a little faster than the allowance are kept until it is known.
constexpr double SLOW_CANDIDATE = 0.5;

/// Whether the screen between the menu and a game, or between chapters, shows or fades.
bool IsLoadingScreenShown() {
    for (const Marlo::UI::LoadingHandler* loading : Scenes::FindComponents<Marlo::UI::LoadingHandler>()) {
        for (const CanvasGroup* group : loading->Owner().GetComponentsInChildren<CanvasGroup>()) {
            if (group->Alpha() > 0) {
                return true;
            }
        }
    }
    return false;
}

template <class Duration>
Duration Median(std::vector<Duration> durations) {
    std::ranges::nth_element(durations, durations.begin() + static_cast<std::ptrdiff_t>(durations.size() / 2));
    return durations[durations.size() / 2];
}

}  // namespace

void FrameMeter::Time(const std::function<void()>& frame) {
    const std::int64_t number = m_framesSinceFloor;
    if (m_framesSinceFloor++ % FRAMES_PER_FLOOR == 0) {
        TimeFloor();
    }
    Screen::SetDrawing(true);
    const auto start = Clock::now();
    frame();
    Graphics::Finish();
    const Seconds elapsed = Clock::now() - start;
    if (IsLoadingScreenShown()) {
        ++m_loadingFrames;
        return;
    }
    m_frames.push_back(elapsed);
    if (m_isKeepingSlowFrames && elapsed > SLOW_CANDIDATE * FLOORS_ALLOWED * m_floorSoFar) {
        m_slowFrames.push_back({number, elapsed, FindProbe("on-screen").read({}).value_or("before the game")});
    }
}

void FrameMeter::TimeFloor() {
    Measure::FloorFrame floor;
    floor.Draw();  // Uploads the picture and compiles the shader.
    const auto start = Clock::now();
    for (int sample = 0; sample < FLOOR_SAMPLES; ++sample) {
        floor.Draw();
    }
    m_floors.push_back(Seconds(Clock::now() - start) / FLOOR_SAMPLES);
    m_floorSoFar = Floor();
}

FrameMeter::Seconds FrameMeter::Floor() const { return m_floors.empty() ? Seconds(0) : Median(m_floors); }

std::string FrameMeter::Report() const {
    const Seconds floor = Floor();
    const auto fast = std::ranges::count_if(m_frames, [&](Seconds frame) { return frame <= FLOORS_ALLOWED * floor; });
    const Seconds slowest = m_frames.empty() ? Seconds(0) : std::ranges::max(m_frames);
    const double share = m_frames.empty() ? 1 : static_cast<double>(fast) / static_cast<double>(m_frames.size());
    return fmt::format(
        "frames: {} timed, {} on loading screens; {:.2f} % within {} floors of {:.2f} ms; the slowest {:.1f} floors\n"
        "memory: peak {:.0f} MB\n",
        m_frames.size(), m_loadingFrames, share * SHARE_TO_PERCENT, FLOORS_ALLOWED, floor.count() * 1e3,
        floor.count() > 0 ? slowest / floor : 0, PeakMegabytes());
}

void FrameMeter::WriteSlowFrames(const std::filesystem::path& file) const {
    std::ofstream lines(file);
    const Seconds floor = Floor();
    for (const SlowFrame& slow : m_slowFrames) {
        if (slow.cost > FLOORS_ALLOWED * floor) {
            lines << fmt::format("{} {:.1f} {}\n", slow.number, slow.cost / floor, slow.onScreen);
        }
    }
    if (!lines) {
        throw std::runtime_error(fmt::format("cannot write {}", file.string()));
    }
}

double ResidentMegabytes() {
    malloc_trim(0);
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / KILOBYTES_PER_MEGABYTE /
           KILOBYTES_PER_MEGABYTE;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KILOBYTES_PER_MEGABYTE;
}

}  // namespace Replay

namespace Replay {
namespace {

double MemoryGrowth() {
    static const double FIRST = ResidentMegabytes();
    return (ResidentMegabytes() / FIRST - 1) * SHARE_TO_PERCENT;
}

const ProbeRegistration MEMORY({"memory", 0,
                                [](ProbeArguments) { return fmt::format("{:.0f}", ResidentMegabytes()); }});
const ProbeRegistration MEMORY_GROWTH({"memory-growth", 0,
                                       [](ProbeArguments) { return fmt::format("{:.1f}", MemoryGrowth()); }});

}  // namespace
}  // namespace Replay
