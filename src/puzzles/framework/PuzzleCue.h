#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// A hand that shows the next move. Its `CanvasGroup` hides it in a preview, where no move can be made.
class PuzzleCue : public Component {
protected:
    void OnEnable() override;
};

}  // namespace Marlo::Puzzles
