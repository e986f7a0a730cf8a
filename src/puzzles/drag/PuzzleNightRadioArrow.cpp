/*
 * Adds an opening panel to the night picture by switching between two images. The button, the
 * notch and the back click all go through TriggerOpen, which compares the request with the stored
 * state, so pictures, button and sound change together.
 */
#include "puzzles/drag/PuzzleNightRadioArrow.h"

#include "engine/canvas/Image.h"
#include "engine/input/EventTrigger.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleNightRadioArrow, PuzzleNightArrow);

void PuzzleNightRadioArrow::Init(Marlo::Chapter chapter) {
    PuzzleNightArrow::Init(chapter);
    // Both triggers are used without a test, so content has to set them.
    m_openBtn->Clicked.Add({this, &PuzzleNightRadioArrow::OnOpenButtonClick});
    m_notch->Clicked.Add({this, &PuzzleNightRadioArrow::OnNotchClick});
}

void PuzzleNightRadioArrow::OnBackClick() {
    PuzzleNightArrow::OnBackClick();
    TriggerOpen(false);
}

void PuzzleNightRadioArrow::TriggerOpen(bool isOpen) {
    // A request for the present state is dropped, so leaving with the panel closed plays no sound.
    // The state starts as closed, and content must show the closed picture from the beginning,
    // because a first TriggerOpen(false) changes nothing.
    if (std::exchange(m_isOpen, isOpen) == isOpen) {
        return;
    }
    m_open->SetEnabled(isOpen);
    m_close->SetEnabled(!isOpen);
    m_openBtn->Owner().SetActive(!isOpen);
    PraxAudioManager::I()->PlaySoundOneShotMono(isOpen ? m_openNotchSound : m_closeNotchSound);
}

void PuzzleNightRadioArrow::Reflect(TypeBuilder<PuzzleNightRadioArrow>& type) {
    type.Field("m_openBtn", &PuzzleNightRadioArrow::m_openBtn)
        .Field("m_notch", &PuzzleNightRadioArrow::m_notch)
        .Field("m_open", &PuzzleNightRadioArrow::m_open)
        .Field("m_close", &PuzzleNightRadioArrow::m_close)
        .Field("m_openNotchSound", &PuzzleNightRadioArrow::m_openNotchSound)
        .Field("m_closeNotchSound", &PuzzleNightRadioArrow::m_closeNotchSound)
        .Operation("TriggerOpen", &PuzzleNightRadioArrow::TriggerOpen);
}

}  // namespace Marlo::Puzzles
