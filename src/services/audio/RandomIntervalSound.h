#pragma once

#include "services/Marlo.h"

namespace Marlo {

/// Plays a one-shot at once and then at random intervals, which count only the time that it is enabled.
class RandomIntervalSound : public Component {
public:
    static void Reflect(TypeBuilder<RandomIntervalSound>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    std::string m_sound;
    float m_min = 0;  ///< Seconds.
    float m_max = 0;
    float m_timeCount = 0;
    float m_waitTime = 0;
};

}  // namespace Marlo
