/*
 * Leads the crowds through in list order, with `m_pointer` as the current one. `InitView` prepares
 * them all, a tap makes the current one leave, and its `FinishEvent` calls `Finish`, which fades
 * in the next or completes the puzzle.
 */
#include "painting/puzzles/gallery/PuzzleGalleryScene.h"

#include "puzzles/framework/PuzzleBase.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleGalleryScene, PuzzleBase);

void PuzzleGalleryScene::Reflect(TypeBuilder<PuzzleGalleryScene>& type) {
    type.Field("m_crowds", &PuzzleGalleryScene::m_crowds)
        .Field("m_param", &PuzzleGalleryScene::m_param)
        .Field("m_tapVibration", &PuzzleGalleryScene::m_tapVibration)
        .Operation("OnClick", &PuzzleGalleryScene::OnClick);
}

void PuzzleGalleryScene::InitView() {
    PuzzleBase::InitView();
    const Action finish{this, &PuzzleGalleryScene::Finish};
    for (const Ref<PuzzleGalleryAnimator>& crowd : m_crowds) {
        crowd->Init(m_param);
        // A second subscription after a repeated `InitView` would advance `m_pointer` twice for
        // one crowd.
        if (!crowd->FinishEvent.Contains(finish)) {
            crowd->FinishEvent.Add(finish);
        }
    }
}

void PuzzleGalleryScene::OnClick() {
    // After the last crowd `m_pointer` equals the list's size, so later taps do nothing.
    if (m_pointer < std::ssize(m_crowds) && !m_crowds[m_pointer]->IsTweening()) {
        m_crowds[m_pointer]->FadeOut();
        PraxAudioManager::I()->PlaySoundOneShotMono(m_tapVibration.at(m_pointer));
    }
}

void PuzzleGalleryScene::Finish() {
    if (++m_pointer < std::ssize(m_crowds)) {
        Next();
    } else {
        OnCompleted();
    }
}

}  // namespace Marlo::Puzzles
