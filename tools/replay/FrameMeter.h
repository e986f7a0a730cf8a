#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace Replay {

/// Draws every frame to its last pixel and times it against the floor: a clear, one blended full-screen textured
/// quad and the wait for it, drawn now and then in the same run, so that the figures are ratios and a busy machine
/// moves both sides alike.
class FrameMeter {
public:
    /// A frame within this many floors is fast enough.
    static constexpr double FLOORS_ALLOWED = 9;

    /// Also tells, frame by frame, what was on the screen in each frame over the allowance (see `WriteSlowFrames`).
    void KeepSlowFrames() { m_isKeepingSlowFrames = true; }
    /// Runs and times one frame of the current run.
    void Time(const std::function<void()>& frame);
    /// The frames that were timed outside loading screens, the share of them within the allowance, the slowest, the
    /// peak memory of the process, and the frame after which it held the most (and what that frame showed).
    std::string Report() const;
    /// One line for each frame over the allowance: its number, its cost in floors and the `on-screen` reading.
    void WriteSlowFrames(const std::filesystem::path& file) const;

private:
    using Seconds = std::chrono::duration<double>;

    void TimeFloor();
    Seconds Floor() const;

    struct SlowFrame {
        std::int64_t number = 0;
        Seconds cost{};
        std::string onScreen;
    };

    /// The frame after which the process held the most in main memory, freed pages and all, and what that was.
    struct FullestFrame {
        std::int64_t number = 0;
        double megabytes = 0;
        std::string onScreen;
        double heapInUse = 0;     ///< Megabytes allocated and not yet freed.
        double heapFreed = 0;     ///< Megabytes freed into the pools, given back or not.
        double devicePixels = 0;  ///< Megabytes of textures on the device.
    };

    void NoteMemory(std::int64_t number);

    std::vector<Seconds> m_frames;
    std::vector<SlowFrame> m_slowFrames;
    FullestFrame m_fullest;
    Seconds m_floorSoFar{};
    bool m_isKeepingSlowFrames = false;
    std::vector<Seconds> m_floors;
    std::int64_t m_loadingFrames = 0;
    std::int64_t m_framesSinceFloor = 0;
};

/// What the process holds in main memory now, after giving back what it has freed; and the most it has held.
double ResidentMegabytes();
double PeakMegabytes();
/// What the process has allocated and not yet freed, however the pages lie.
double HeapMegabytes();

}  // namespace Replay
