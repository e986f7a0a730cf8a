#pragma once

#include "services/Chapter.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// Shows its object on some of the first three days. Later days leave it as it was authored.
class PuzzleStateChanger : public Component {
public:
    bool Chapter1 = false;
    bool Chapter2 = false;
    bool Chapter3 = false;

    void Show(Chapter chapter);

    static void Reflect(TypeBuilder<PuzzleStateChanger>& type);
};

}  // namespace Marlo::Puzzles
