/*
 * Ties an ambient bed to the show and hide events of the puzzle on the same object, with
 * `m_isPlaying` pairing each `Leave` with an earlier `Join`.
 */
#include "puzzles/framework/PuzzleAmbientSound.h"

#include "puzzles/framework/PuzzleBase.h"
#include "services/audio/AmbientManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleAmbientSound, Component);

void PuzzleAmbientSound::OnCreate() {
    const Ref<PuzzleBase> puzzle = GetComponent<PuzzleBase>();
    puzzle->OnPuzzleShow.Add({this, &PuzzleAmbientSound::PlayAmbient});
    puzzle->OnPuzzleHide.Add({this, &PuzzleAmbientSound::StopAmbient});
}

void PuzzleAmbientSound::PlayAmbient() {
    m_isPlaying = true;
    AmbientManager::I()->Join(PuzzleAmbient);
}

void PuzzleAmbientSound::StopAmbient() {
    // The flag is cleared before the manager is looked up, so a destroy after a normal exit does
    // not leave twice.
    if (std::exchange(m_isPlaying, false) && AmbientManager::I()) {
        AmbientManager::I()->Leave(PuzzleAmbient);
    }
}

void PuzzleAmbientSound::Reflect(TypeBuilder<PuzzleAmbientSound>& type) {
    type.Field("PuzzleAmbient", &PuzzleAmbientSound::PuzzleAmbient);
}

}  // namespace Marlo::Puzzles
