#pragma once

#include <deque>

#include "engine/core/Runtime.h"

namespace Replay {

/// Listens to the run's mix, for the `sound` probe.
class SoundMeter : public Engine::System {
public:
    SoundMeter();

    /// The loudest sample of the last quarter of a second, from 0 to 1.
    float Peak() const;

    void OnPhase(Engine::Phase phase) override;

private:
    struct FramePeak {
        double time;
        float peak;
    };

    std::deque<FramePeak> m_recent;
};

}  // namespace Replay
