#include "replay/FrameMeter.h"

#include <fmt/format.h>
#include <malloc.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstddef>
#include <fstream>
#include <stdexcept>

#include "Probes.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/core/Background.h"
#include "engine/render/Graphics.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "floor/FloorFrame.h"
#include "ui/overlays/LoadingHandler.h"

#if defined(__SANITIZE_ADDRESS__)
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#endif

namespace Replay {
namespace {

using namespace Engine;
using Clock = std::chrono::steady_clock;

/// The floor is drawn this often, and so many times in a row, to follow the machine's load through the run.
constexpr int FRAMES_PER_FLOOR = 300;
constexpr int FLOOR_SAMPLES = 10;
constexpr double KILOBYTES_PER_MEGABYTE = 1024;
constexpr double BYTES_PER_MEGABYTE = KILOBYTES_PER_MEGABYTE * KILOBYTES_PER_MEGABYTE;
constexpr double BYTES_PER_PIXEL = 4;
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

/// Megabytes in main memory, freed pages that are still held included.
double ResidentNow() {
    std::ifstream status("/proc/self/statm");
    long pages = 0;
    long resident = 0;
    status >> pages >> resident;
    return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / KILOBYTES_PER_MEGABYTE /
           KILOBYTES_PER_MEGABYTE;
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
    NoteMemory(number);
    if (IsLoadingScreenShown()) {
        ++m_loadingFrames;
        return;
    }
    m_frames.push_back(elapsed);
    if (m_isKeepingSlowFrames && elapsed > SLOW_CANDIDATE * FLOORS_ALLOWED * m_floorSoFar) {
        m_slowFrames.push_back({number, elapsed, FindProbe("on-screen").read({}).value_or("before the game")});
    }
}

void FrameMeter::NoteMemory(std::int64_t number) {
    const double megabytes = ResidentNow();
    if (megabytes > m_fullest.megabytes) {
        m_fullest = {number, megabytes, FindProbe("on-screen").read({}).value_or("before the game")};
#if !defined(__SANITIZE_ADDRESS__)
        const struct mallinfo2 heap = mallinfo2();
        m_fullest.heapInUse = static_cast<double>(heap.uordblks + heap.hblkhd) / BYTES_PER_MEGABYTE;
        m_fullest.heapFreed = static_cast<double>(heap.fordblks) / BYTES_PER_MEGABYTE;
#endif
        m_fullest.devicePixels =
            static_cast<double>(GpuTexture::AllHeldPixels()) * BYTES_PER_PIXEL / BYTES_PER_MEGABYTE;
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
        "memory: peak {:.0f} MB; the most after a frame {:.0f} MB, after frame {}: {} (the heap {:.0f} MB in use and "
        "{:.0f} MB freed, textures {:.0f} MB)\n",
        m_frames.size(), m_loadingFrames, share * SHARE_TO_PERCENT, FLOORS_ALLOWED, floor.count() * 1e3,
        floor.count() > 0 ? slowest / floor : 0, PeakMegabytes(), m_fullest.megabytes, m_fullest.number,
        m_fullest.onScreen, m_fullest.heapInUse, m_fullest.heapFreed, m_fullest.devicePixels);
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

/// A picture or a sound still being decoded off the main thread would make one reading differ from the next.
constexpr std::chrono::seconds QUIET_LIMIT{10};

double ResidentMegabytes() {
    Background::AwaitQuiet(QUIET_LIMIT);
    malloc_trim(0);
    return ResidentNow();
}

double HeapMegabytes() {
    Background::AwaitQuiet(QUIET_LIMIT);
#if defined(__SANITIZE_ADDRESS__)
    // The address sanitizer's allocator stands in for the C library's, whose own figures then read nothing.
    const auto bytes = static_cast<double>(__sanitizer_get_current_allocated_bytes());
#else
    const struct mallinfo2 heap = mallinfo2();
    const auto bytes = static_cast<double>(heap.uordblks + heap.hblkhd);
#endif
    return bytes / BYTES_PER_MEGABYTE;
}

double PeakMegabytes() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_maxrss) / KILOBYTES_PER_MEGABYTE;
}

}  // namespace Replay

namespace Replay {
namespace {

/// A run's readings of one measure of memory. A single reading moves by several per cent with how the freed pages
/// happen to lie, so growth compares the median of the last few readings with that of the first few.
class MemoryReadings {
public:
    explicit MemoryReadings(std::function<double()> measure) : m_measure(std::move(measure)) {}

    double Read() { return m_readings.emplace_back(m_measure()); }

    /// Per cent more at the end than at the start; 0 before the first reading.
    double Growth() const {
        if (m_readings.empty()) {
            return 0;
        }
        const std::size_t window = std::max<std::size_t>(1, std::min(GROWTH_WINDOW, m_readings.size() / 2));
        const auto span = static_cast<std::ptrdiff_t>(window);
        const double first = Median(std::vector<double>(m_readings.begin(), m_readings.begin() + span));
        const double last = Median(std::vector<double>(m_readings.end() - span, m_readings.end()));
        return (last / first - 1) * SHARE_TO_PERCENT;
    }

private:
    /// How many readings make each end.
    static constexpr std::size_t GROWTH_WINDOW = 5;

    std::function<double()> m_measure;
    std::vector<double> m_readings;
};

MemoryReadings& Resident() {
    static MemoryReadings readings(ResidentMegabytes);
    return readings;
}

MemoryReadings& Heap() {
    static MemoryReadings readings(HeapMegabytes);
    return readings;
}

const ProbeRegistration MEMORY({"memory", 0, [](ProbeArguments) { return fmt::format("{:.0f}", Resident().Read()); }});
const ProbeRegistration HEAP({"heap", 0, [](ProbeArguments) { return fmt::format("{:.1f}", Heap().Read()); }});
const ProbeRegistration MEMORY_GROWTH({"memory-growth", 0,
                                       [](ProbeArguments) { return fmt::format("{:.1f}", Resident().Growth()); }});
const ProbeRegistration HEAP_GROWTH({"heap-growth", 0,
                                     [](ProbeArguments) { return fmt::format("{:.1f}", Heap().Growth()); }});

}  // namespace
}  // namespace Replay
