/*
 * Keeps one looping track for a sound that goes on and off often. The first switch-on creates the
 * track, later switches pause and resume it, and disabling the component gives it back to the
 * audio manager.
 */
#include "services/audio/AdjustableSoundSwitch.h"

#include "services/audio/PraxAudioManager.h"
#include "services/audio/VibrationManager.h"

namespace Marlo {

REGISTER_TYPE(AdjustableSoundSwitch, Component);

void AdjustableSoundSwitch::Reflect(TypeBuilder<AdjustableSoundSwitch>& type) {
    type.Field("m_sound", &AdjustableSoundSwitch::m_sound)
        .Field("IsVibrate", &AdjustableSoundSwitch::IsVibrate)
        .Operation("On", &AdjustableSoundSwitch::On)
        .Operation("Off", &AdjustableSoundSwitch::Off);
}

void AdjustableSoundSwitch::On() {
    if (m_track) {
        m_track->Resume(FADE_DURATION, 1);
    } else {
        m_track = PraxAudioManager::I()->PlaySoundLoop(m_sound);
    }
    m_isOn = true;
}

void AdjustableSoundSwitch::Off() {
    if (m_track) {
        m_track->Pause(FADE_DURATION);
    }
    m_isOn = false;  // Also without a track, or the haptics could never be switched off.
}

// Presses and releases take turns, starting with a press. The gap must exceed 0.05 seconds, so
// with frames 0.02 seconds apart a tick comes every third frame.
void AdjustableSoundSwitch::OnUpdate() {
    if (IsVibrate && m_isOn && Time::Now() - m_previousVibrateTime > COLDDOWN_TIME) {
        m_previousVibrateTime = Time::Now();
        VibrationManager::I().Invoke(m_isPrevPop ? VibrationType::Release : VibrationType::Press);
        m_isPrevPop = !m_isPrevPop;
    }
}

void AdjustableSoundSwitch::OnDisable() {
    // The track is forgotten as it is stopped, so the next switch-on starts a new loop.
    const Ref<PraxAudioTrack> track = std::exchange(m_track, nullptr);
    if (const auto audio = track ? PraxAudioManager::I() : nullptr) {
        audio->StopLoopSound(track);
    }
}

}  // namespace Marlo
