/*
 * Collects digits into four cells and compares them with the answer when enter is pressed. A wrong
 * code empties the cells; the right one changes what enter does, so that the next press prints and
 * completes the puzzle. Each change to the cells is followed by a redraw of the texts.
 */
#include "puzzles/locks/PuzzleNightComputer.h"

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleNightComputer, PuzzleBase);

void PuzzleNightComputer::Init(Marlo::Chapter chapter) {
    PuzzleBase::Init(chapter);
    // The digit comes from the key's place in the list, so the order in content matters. It is
    // captured by value, as the counter moves on.
    for (int digit = 1; const Ref<Button>& key : m_numbers) {
        key->OnClick.Add({this, [this, digit] { KeyboardInput(digit); }});
        ++digit;
    }
    m_enter->OnClick.Add({this, &PuzzleNightComputer::Enter});
    UpdateDisplayContents();
}

void PuzzleNightComputer::KeyboardInput(int value) {
    if (m_ptr < m_inputValue.size()) {
        m_inputValue[m_ptr++] = value;
    }
    // Also heard when the cells are full and the digit is dropped.
    PraxAudioManager::I()->PlaySoundOneShotMono(m_typingSound);
    UpdateDisplayContents();
}

void PuzzleNightComputer::Enter() {
    // Three stages: check until the code is right, print once, then do nothing.
    if (!m_isSuccess) {
        CheckCode();
    } else if (!m_isPrinted) {
        Print();
    }
}

void PuzzleNightComputer::CheckCode() {
    int code = 0;
    // Empty cells count as 0: 4 and 2 alone run through 4, 42 and 420 to 4200. A short entry from
    // the keys therefore ends in 0 and cannot match an answer without zeros.
    for (const int digit : m_inputValue) {
        code = code * 10 + digit;
    }
    m_isSuccess = code == m_answer;
    if (m_isSuccess) {
        ShowOS(OS_End());
        m_onCorrectAnswer.Invoke();
    } else {
        ClearInput();
        OnWrongAnswerSent();
    }
    PraxAudioManager::I()->PlaySoundOneShotMono(m_isSuccess ? m_correctSound : m_incorrectSound);
}

void PuzzleNightComputer::Print() {
    // Set before the events, so that an enter raised by one of them cannot print twice.
    m_isPrinted = true;
    m_onPrintEnter.Invoke();
    OnCompleted();
    PraxAudioManager::I()->PlaySoundOneShotMono(m_printSound);
}

void PuzzleNightComputer::OnWrongAnswerSent() {
    ShowOS(m_failOS);
    m_onWrongAnswer.Invoke();
}

void PuzzleNightComputer::OnBackClick() {
    PuzzleBase::OnBackClick();
    // Only the typed digits go. `m_isSuccess` stays, so a player who leaves after the right code
    // can still print on return, with empty cells.
    ClearInput();
}

void PuzzleNightComputer::ClearInput() {
    m_ptr = 0;
    m_inputValue.fill(0);
    UpdateDisplayContents();
}

void PuzzleNightComputer::UpdateDisplayContents() {
    // Stops at the shorter of the two, so content may supply fewer or more than four texts.
    for (std::size_t cell = 0; cell < std::min(m_inputContents.size(), m_inputValue.size()); ++cell) {
        m_inputContents[cell]->SetText(m_inputValue[cell] > 0 ? std::to_string(m_inputValue[cell]) : "");
    }
}

void PuzzleNightComputer::Reflect(TypeBuilder<PuzzleNightComputer>& type) {
    type.Field("m_answer", &PuzzleNightComputer::m_answer)
        .Field("m_failOS", &PuzzleNightComputer::m_failOS)
        .Field("m_numbers", &PuzzleNightComputer::m_numbers)
        .Field("m_enter", &PuzzleNightComputer::m_enter)
        .Field("m_inputField", &PuzzleNightComputer::m_inputField)
        .Field("m_inputContents", &PuzzleNightComputer::m_inputContents)
        .Field("m_onCorrectAnswer", &PuzzleNightComputer::m_onCorrectAnswer)
        .Field("m_onWrongAnswer", &PuzzleNightComputer::m_onWrongAnswer)
        .Field("m_onPrintEnter", &PuzzleNightComputer::m_onPrintEnter)
        .Field("m_typingSound", &PuzzleNightComputer::m_typingSound)
        .Field("m_correctSound", &PuzzleNightComputer::m_correctSound)
        .Field("m_incorrectSound", &PuzzleNightComputer::m_incorrectSound)
        .Field("m_printSound", &PuzzleNightComputer::m_printSound)
        .Operation("KeyboardInput", &PuzzleNightComputer::KeyboardInput)
        .Operation("Enter", &PuzzleNightComputer::Enter)
        .Operation("OnWrongAnswerSent", &PuzzleNightComputer::OnWrongAnswerSent);
}

}  // namespace Marlo::Puzzles
