/*
 * Describes one picture of the exhibit as data and carries the music fade that goes with its
 * success. The fade is a plain record inside the draft, so its fields are reflected separately,
 * and DoTransition has to be called to start it.
 */
#include "painting/puzzles/exhibit/ExhibitPaintDraft.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "painting/puzzles/exhibit/ExhibitSuccessAnim.h"
#include "services/audio/BGMManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ExhibitPaintDraft, Component);

void ExhibitPaintDraft::Reflect(TypeBuilder<ExhibitPaintDraft>& type) {
    type.Field("IsHideHand", &ExhibitPaintDraft::IsHideHand)
        .Field("Before", &ExhibitPaintDraft::Before)
        .Field("Scratched", &ExhibitPaintDraft::Scratched)
        .Field("Prerendered", &ExhibitPaintDraft::Prerendered)
        .Field("BackgroundRoot", &ExhibitPaintDraft::BackgroundRoot)
        .Field("OnSuccessAnimation", &ExhibitPaintDraft::OnSuccessAnimation)
        .Field("OnSuccessVolumeCross", &ExhibitPaintDraft::OnSuccessVolumeCross)
        .Field("CrossEventName", &ExhibitPaintDraft::CrossEventName);
}

void ExhibitMusicVolumeFade::Reflect(TypeBuilder<ExhibitMusicVolumeFade>& type) {
    type.Field("IsEnabled", &ExhibitMusicVolumeFade::IsEnabled)
        .Field("FromVolume", &ExhibitMusicVolumeFade::FromVolume)
        .Field("ToVolume", &ExhibitMusicVolumeFade::ToVolume)
        .Field("Time", &ExhibitMusicVolumeFade::Time);
}

void ExhibitMusicVolumeFade::DoTransition() {
    // A disabled fade leaves the music's volume as it is, rather than setting it to either end
    // value.
    if (IsEnabled) {
        // The tween is kept because the destructor kills it. The callback reaches the music
        // manager alone and captures nothing of this record.
        m_tween = Tweens::Value(FromVolume, ToVolume, Time, [](float volume) { BGMManager::I()->SetVolume(volume); });
    }
}

}  // namespace Marlo::Puzzles
