#pragma once

#include "painting/tools/PuzzlePaintBase.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// A brush puzzle that is played over the visible room.
class PanoramicPaintPuzzleBase : public PuzzlePaintBase {
public:
    void InitView() override;
    void Unload() override;

    static void Reflect(TypeBuilder<PanoramicPaintPuzzleBase>& type);

protected:
    void SetBlur(bool show) override;

private:
    bool m_isPostEffectEnabled = false;
};

}  // namespace Marlo::Puzzles
