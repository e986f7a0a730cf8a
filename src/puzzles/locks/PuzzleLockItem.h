#pragma once

#include "puzzles/locks/DrawerButton.h"

namespace Marlo::Puzzles {

/// A drawer's button, beside a `Button`, whose image shows only while it is released.
class PuzzleLockItem : public DrawerButton {
public:
    /// Only a tap that makes it correct has the lock checked.
    void OnClick();

    static void Reflect(TypeBuilder<PuzzleLockItem>& type);

protected:
    void OnCreate() override;

private:
    void Display();

    bool m_defaultClicked = false;
};

}  // namespace Marlo::Puzzles
