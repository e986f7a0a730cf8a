/*
 * Holds what the audio table's types need beyond plain data: the choice of the music piece and the
 * lists of fields. Loop, Intro and End are no fields but places in Clips, so the order of Clips
 * matters.
 */
#include "services/audio/AudioData.h"

#include "engine/audio/AudioClip.h"
#include "engine/audio/IntroLoopAudio.h"

namespace Marlo {

// An entry that is not marked as music yields none even if its list is filled, which makes
// PreloadAudio load its clips instead.
std::shared_ptr<IntroLoopAudio> AudioData::IntroAudio() const {
    return IsLoopMusic && !IntroAudios.empty() ? IntroAudios.front() : nullptr;
}

void AudioData::Reflect(TypeBuilder<AudioData>& type) {
    type.Field("Key", &AudioData::Key)
        .Field("Probability", &AudioData::Probability)
        .Field("Clips", &AudioData::Clips)
        .Field("IsLoopMusic", &AudioData::IsLoopMusic)
        .Field("IntroAudios", &AudioData::IntroAudios)
        .Field("Bars", &AudioData::Bars)
        .Field("Vibration", &AudioData::Vibration);
}

void AudioParam::Reflect(TypeBuilder<AudioParam>& type) { type.Field("Pitch", &AudioParam::Pitch); }

void PraxMusicData::Reflect(TypeBuilder<PraxMusicData>& type) {
    type.Field("IntroAudio", &PraxMusicData::IntroAudio).Field("Bars", &PraxMusicData::Bars);
}

}  // namespace Marlo
