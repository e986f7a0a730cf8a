#pragma once

#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// Lets a sketch scene's clips and controls bring the letter box in and out.
class ZodiSceneLetterBox : public Component {
public:
    void ShowLetterBox();
    void HideLetterBox();

    static void Reflect(TypeBuilder<ZodiSceneLetterBox>& type);
};

}  // namespace Marlo::Puzzles
