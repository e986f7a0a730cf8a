#pragma once

#include "puzzles/framework/PuzzleBase.h"

namespace Marlo::Puzzles {

/// What every puzzle that is played over the room does, whichever base it has.
namespace PanoramicPuzzleHelper {
/// Keeps the room visible behind the puzzle, until `Reset`.
void Init();
void Reset();
/// Blurs the puzzle and the room alike.
void SetBlur_Internal(bool show);
}  // namespace PanoramicPuzzleHelper

/// A puzzle that is played over the visible room.
class PanoramicPuzzleBase : public PuzzleBase {
public:
    void InitView() override;
    void Unload() override;

    static void Reflect(TypeBuilder<PanoramicPuzzleBase>& type);

protected:
    void SetBlur(bool show) override { PanoramicPuzzleHelper::SetBlur_Internal(show); }

private:
    bool m_isPostEffectEnabled = false;
};

}  // namespace Marlo::Puzzles
