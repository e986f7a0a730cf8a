#pragma once

#include "services/Marlo.h"

namespace Marlo {

class PraxAudioTrack;

/// A looping sound that is switched on and off, as a brush's is, and may tick the haptics while it is on.
class AdjustableSoundSwitch : public Component {
public:
    static constexpr float FADE_DURATION = 0.1f;
    static constexpr float COLDDOWN_TIME = 0.05f;  ///< Seconds between haptic ticks.

    bool IsVibrate = false;

    /// Starts the loop, or goes on from where it was switched off.
    void On();
    void Off();

    static void Reflect(TypeBuilder<AdjustableSoundSwitch>& type);

protected:
    void OnUpdate() override;
    void OnDisable() override;

    std::string m_sound;
    Ref<PraxAudioTrack> m_track;
    bool m_isOn = false;

private:
    float m_previousVibrateTime = 0;
    bool m_isPrevPop = false;
};

}  // namespace Marlo
