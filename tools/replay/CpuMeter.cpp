/*
 * Samples the wall clock and the processor time together at each Destroy phase and divides the
 * growth of one by that of the other over the samples kept.
 */
#include "replay/CpuMeter.h"

#include <sys/resource.h>

#include <chrono>

#include "replay/Probes.h"

namespace Replay {
namespace {

using namespace Engine;

constexpr double MEMORY_SECONDS = 2;

const ProbeRegistration CPU({"cpu", 0, [](ProbeArguments) { return ReadingOf(Runtime::Service<CpuMeter>().Share()); }});

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const auto seconds = [](const timeval& time) {
        return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_usec) * 1e-6;
    };
    // Time spent in the program and time the kernel spent on its behalf both count.
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

double WallSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

double CpuMeter::Share() const {
    if (m_recent.size() < 2) {
        return 0;
    }
    const double wall = m_recent.back().wallSeconds - m_recent.front().wallSeconds;
    // From the oldest sample to the newest: 3 processor seconds in 2 wall seconds give 1.5, one
    // and a half cores.
    return wall > 0 ? (m_recent.back().processorSeconds - m_recent.front().processorSeconds) / wall : 0;
}

void CpuMeter::OnPhase(Phase phase) {
    if (phase != Phase::Destroy) {
        return;
    }
    m_recent.push_back({WallSeconds(), ProcessorSeconds()});
    // The newest sample never meets this condition, so the loop stops before the deque is empty.
    while (m_recent.front().wallSeconds < m_recent.back().wallSeconds - MEMORY_SECONDS) {
        m_recent.pop_front();
    }
}

}  // namespace Replay
