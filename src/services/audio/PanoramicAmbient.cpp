/*
 * Picks the ambience of a scene by chapter and remembers what was joined, so that leaving undoes
 * just that.
 */
#include "services/audio/PanoramicAmbient.h"

#include "engine/audio/AudioMixerGroup.h"
#include "services/audio/AmbientManager.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo {

void PanoramicAmbient::Reflect(TypeBuilder<PanoramicAmbient>& type) {
    type.Field("Chapter", &PanoramicAmbient::Chapter)
        .Field("Enviroment", &PanoramicAmbient::Enviroment)
        .Field("OverrideMixer", &PanoramicAmbient::OverrideMixer);
}

void PanoramicAmbientHold::Join(std::span<const PanoramicAmbient> rows, Chapter chapter) {
    // A mask of 10 has bits 1 and 3 set, so its row serves Ch1 and Ch3. Where rows overlap, the
    // earlier one wins.
    const auto row = std::ranges::find_if(
        rows, [chapter](const PanoramicAmbient& each) { return ChapterHelper::IsMasked(each.Chapter, chapter); });
    if (row == rows.end()) {
        return;
    }
    // The old bed must go before m_joined is overwritten, or its key would be lost and it would
    // play on.
    if (m_joined && m_joined->GetKey() != row->Enviroment.GetKey()) {
        Leave();
    }
    m_joined = row->Enviroment;
    AmbientManager::I()->Join(row->Enviroment);
    m_clearCountAtJoin = AmbientManager::I()->ClearCount();
    PraxAudioManager::I()->SetSoundMixer(row->OverrideMixer);
}

void PanoramicAmbientHold::Leave() {
    const std::optional<AmbientEnv> joined = std::exchange(m_joined, std::nullopt);
    const auto ambience = joined ? AmbientManager::I() : nullptr;
    // After a clear the bed is gone already, and one with the same key may since belong to another
    // scene.
    if (ambience && ambience->ClearCount() == m_clearCountAtJoin) {
        ambience->Leave(*joined);
    }
}

}  // namespace Marlo
