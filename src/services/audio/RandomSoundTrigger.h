#pragma once

#include "services/Marlo.h"

namespace Marlo {

/// Plays a one-shot when asked, or by itself at random intervals, at a pitch that may vary.
class RandomSoundTrigger : public Component {
public:
    /// With a varied pitch it plays no haptic.
    void Play();

    static void Reflect(TypeBuilder<RandomSoundTrigger>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Tick();

    std::string m_soundGroup;  ///< A key of the audio table.
    bool m_isPolling = false;  ///< Plays by itself, the first time at once.
    float m_pollingMin = 1;
    float m_pollingMax = 1;
    bool m_isAdjusting = false;  ///< Varies the pitch.
    float m_pitchMin = 1;
    float m_pitchMax = 1;
    float m_nextTime = 0;
};

}  // namespace Marlo
