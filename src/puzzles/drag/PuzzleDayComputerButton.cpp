/*
 * Numbers the keys from a counter that runs on for the whole program, so an id tells keys apart
 * but is no index.
 */
#include "puzzles/drag/PuzzleDayComputerButton.h"

#include "engine/canvas/Button.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayComputerButton, Component);

void PuzzleDayComputerButton::OnCreate() {
    static int lastId = 0;
    contextID = ++lastId;
    const Ref<Button> button = GetComponent<Button>();
    button->OnClick.Add({this, &PuzzleDayComputerButton::OnClick});
}

}  // namespace Marlo::Puzzles
