/*
 * Carries out one audio command by handing its fields to the manager in charge. Music goes through
 * BGMManager, so that the playing key is remembered, ambience through AmbientManager, and
 * one-shots and the mixer straight to PraxAudioManager.
 */
#include "services/audio/AudioEvent.h"

#include "services/audio/AmbientManager.h"
#include "services/audio/BGMManager.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo {

void CrossAudioParam::Reflect(TypeBuilder<CrossAudioParam>& type) {
    type.Field("Volume", &CrossAudioParam::Volume).Field("FadeTime", &CrossAudioParam::FadeTime);
}

void AudioEvent::Reflect(TypeBuilder<AudioEvent>& type) {
    type.Field("ListeningEvent", &AudioEvent::ListeningEvent)
        .Field("Action", &AudioEvent::Action)
        .Field("Key", &AudioEvent::Key)
        .Field("Ambient", &AudioEvent::Ambient)
        .Field("CrossParam", &AudioEvent::CrossParam);
}

// Does not look at ListeningEvent, so the caller must have matched the event before. Each action
// reads just the fields that it passes on.
void AudioEvent::Trigger() const {
    switch (Action) {
        case AudioAction::PlayBGM:
            BGMManager::I()->PlayBGM(Key, CrossParam.FadeTime, CrossParam.Volume);
            break;
        case AudioAction::CrossBGM:
            // FadeTime has no say here, since a cross-fade takes only the volume.
            BGMManager::I()->CrossBGM(Key, CrossParam.Volume);
            break;
        case AudioAction::VertMixBGM:
            BGMManager::I()->VerticalMixBGM(Key, CrossParam.FadeTime, CrossParam.Volume);
            break;
        case AudioAction::StopBGM:
            BGMManager::I()->StopBGM(CrossParam.FadeTime);
            break;
        // Stingers and effects take the same path: a one-shot with a random variation.
        case AudioAction::PlayStinger:
        case AudioAction::PlaySFX:
            PraxAudioManager::I()->PlaySoundOneShotMono(Key);
            break;
        case AudioAction::JoinAmbience:
            AmbientManager::I()->Join(Ambient);
            break;
        case AudioAction::LeaveAmbience:
            AmbientManager::I()->Leave(Ambient);
            break;
        case AudioAction::ClearAmbience:
            // Zero selects the manager's default fade of 1 second.
            AmbientManager::I()->Clear(0);
            break;
        case AudioAction::ChangeAmbience:
            AmbientManager::I()->Change(Ambient);
            break;
        case AudioAction::EnviromentMixer:
            PraxAudioManager::I()->SetSoundMixer(Key);
            // A name that the mixer lacks puts sounds back on their default routes.
            break;
        default:
            Log::Error("Trigger an unknown event");
    }
}

}  // namespace Marlo
