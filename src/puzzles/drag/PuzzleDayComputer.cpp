/*
 * Hides the lines of a page and lets key presses bring them back one by one. OnCreate loads the
 * page for the current language and hands OnKeyboardClick to the keys; from then on m_pointer says
 * which line is next. The last line finishes the action, and EnterPopUp grants an achievement if a
 * single key did all the counted typing.
 */
#include "puzzles/drag/PuzzleDayComputer.h"

#include "engine/canvas/Graphic.h"
#include "platform/achievements/AchievementManager.h"
#include "puzzles/drag/PuzzleDayComputerButton.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayComputer, PuzzleRoutineBase);

void PuzzleDayComputer::OnCreate() {
    PuzzleRoutineBase::OnCreate();
    // Has to come before the loop, which reads the lines from m_resumeText.
    LoadResumeTextMultiLang();
    for (const Ref<Graphic>& line : m_resumeText->ResumeImages) {
        line->Owner().SetActive(false);
    }
    for (const Ref<PuzzleDayComputerButton>& key : m_buttons) {
        key->Register({this, &PuzzleDayComputer::OnKeyboardClick});
    }
}

void PuzzleDayComputer::LoadResumeTextMultiLang() {
    m_resumeText = &m_resumeLanguageSplitter.LoadPrefab();
    m_resumeText->Owner().SetParent(m_resumeRoot, Keep::Local);
}

void PuzzleDayComputer::OnKeyboardClick(int keyId) {
    const std::vector<Ref<Graphic>>& lines = m_resumeText->ResumeImages;
    // Presses after the last line end here, so they make no sound, do not finish the action again
    // and have no say in the achievement.
    if (m_pointer >= lines.size() || !lines[m_pointer]) {
        return;
    }
    // Moves on after showing the line, so m_pointer is also the number of lines shown. With ten
    // lines the tenth press makes it 10 and finishes the action.
    lines[m_pointer++]->Owner().SetActive(true);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_typingSound);
    if (m_pointer == lines.size()) {
        FinishAction();
    }
    HandleContext(keyId);
}

void PuzzleDayComputer::HandleContext(int keyId) {
    // Keys 3, 3, 3 keep the match, while 3, 5, 3 lose it at the 5 for good, as nothing sets the
    // flag back.
    if (!m_clickContext) {
        m_clickContext = keyId;
    } else if (m_clickContext != keyId) {
        m_isAchievementMatch = false;
    }
}

void PuzzleDayComputer::EnterPopUp() {
    ShowOS(OS_FinalStep());
    m_popUp->SetActive(true);
    // This timer brings the end; PopUpEnd only shows a line.
    CompleteAfter(m_popUpDelay);
    if (m_isAchievementMatch) {
        AchievementManager::Set(m_triggerSameButtonAchievement);
    }
}

void PuzzleDayComputer::Reflect(TypeBuilder<PuzzleDayComputer>& type) {
    type.Field("m_resumeLanguageSplitter", &PuzzleDayComputer::m_resumeLanguageSplitter)
        .Field("m_resumeRoot", &PuzzleDayComputer::m_resumeRoot)
        .Field("m_typingFinDelay", &PuzzleDayComputer::m_typingFinDelay)
        .Field("m_popUp", &PuzzleDayComputer::m_popUp)
        .Field("m_popUpDelay", &PuzzleDayComputer::m_popUpDelay)
        .Field("m_popUpTime", &PuzzleDayComputer::m_popUpTime)
        .Field("m_buttons", &PuzzleDayComputer::m_buttons)
        .Field("m_typingSound", &PuzzleDayComputer::m_typingSound)
        .Field("m_triggerSameButtonAchievement", &PuzzleDayComputer::m_triggerSameButtonAchievement)
        .Operation("PopUpEnd", &PuzzleDayComputer::PopUpEnd);
}

}  // namespace Marlo::Puzzles
