#pragma once

#include <array>

#include "puzzles/framework/PuzzleBase.h"

namespace Engine {
class Button;
class Image;
class Text;
}  // namespace Engine

namespace Marlo::Puzzles {

/// A four-digit code on a keypad without a 0. After the right code, enter is pressed once more to print.
class PuzzleNightComputer : public PuzzleBase {
public:
    void Init(Marlo::Chapter chapter) override;
    /// A fifth digit is dropped.
    void KeyboardInput(int value);
    void Enter();
    void OnWrongAnswerSent();

    static void Reflect(TypeBuilder<PuzzleNightComputer>& type);

protected:
    void OnBackClick() override;

private:
    void CheckCode();
    void Print();
    void ClearInput();
    void UpdateDisplayContents();

    int m_answer = 7385;
    std::string m_failOS;
    std::vector<Ref<Button>> m_numbers;  ///< From 1 upwards.
    Ref<Button> m_enter;
    Ref<Image> m_inputField;  ///< Unused.
    std::vector<Ref<Text>> m_inputContents;
    ContentEvent<> m_onCorrectAnswer;
    ContentEvent<> m_onWrongAnswer;
    ContentEvent<> m_onPrintEnter;
    std::string m_typingSound;
    std::string m_correctSound;
    std::string m_incorrectSound;
    std::string m_printSound;
    std::array<int, 4> m_inputValue{};  ///< 0 is an empty cell.
    std::size_t m_ptr = 0;
    bool m_isSuccess = false;
    bool m_isPrinted = false;
};

}  // namespace Marlo::Puzzles
