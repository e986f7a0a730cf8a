#pragma once

#include <chrono>
#include <numeric>

#include "framework/Orvin.h"

namespace Orvin {

/// Adds up laps of game time. It is started when it is made.
class StopWatch {
public:
    void Start() { m_time = Time::Now(); }
    /// Ends a lap. Without another `Start`, the next lap is measured from the same moment.
    void Stop() { m_ticks.push_back(Time::Now() - m_time); }
    float Total() const { return std::accumulate(m_ticks.begin(), m_ticks.end(), 0.f); }

private:
    float m_time = Time::Now();
    std::vector<float> m_ticks;
};

/// Logs how much real time passed between its making and `Finish`.
class BenchmarkHelper {
public:
    explicit BenchmarkHelper(std::string tag) : m_tag(std::move(tag)) {}

    void Finish() const {
        using namespace std::chrono;
        const hh_mm_ss elapsed(duration_cast<milliseconds>(steady_clock::now() - m_stopWatch));
        Log::Info("{} benchmark: {:02}:{:02}.{:03}", m_tag, elapsed.minutes().count(), elapsed.seconds().count(),
                  elapsed.subseconds().count());
    }

private:
    std::chrono::steady_clock::time_point m_stopWatch = std::chrono::steady_clock::now();
    std::string m_tag;
};

}  // namespace Orvin
