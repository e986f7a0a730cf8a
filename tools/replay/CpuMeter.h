#pragma once

#include <deque>

#include "engine/core/Runtime.h"

namespace Replay {

/// Follows the processor time of the whole process, every thread of it, for the `cpu` probe.
class CpuMeter : public Engine::System {
public:
    /// Processor seconds per second of the wall clock over the last two seconds: 1 is one core kept busy.
    double Share() const;

    void OnPhase(Engine::Phase phase) override;

private:
    struct Sample {
        double wallSeconds;
        double processorSeconds;
    };

    std::deque<Sample> m_recent;
};

}  // namespace Replay
