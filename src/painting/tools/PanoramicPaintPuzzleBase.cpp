/*
 * Adds the panoramic helper to a brush puzzle's life cycle. The helper is initialised after the
 * base has built its view and reset after the base has unloaded, and blur requests go straight to
 * it.
 */
#include "painting/tools/PanoramicPaintPuzzleBase.h"

#include "puzzles/framework/PanoramicPuzzleBase.h"

namespace Marlo::Puzzles {

void PanoramicPaintPuzzleBase::InitView() {
    PuzzlePaintBase::InitView();
    PanoramicPuzzleHelper::Init();
}

void PanoramicPaintPuzzleBase::Unload() {
    PuzzlePaintBase::Unload();
    PanoramicPuzzleHelper::Reset();
}

void PanoramicPaintPuzzleBase::SetBlur(bool show) { PanoramicPuzzleHelper::SetBlur_Internal(show); }

REGISTER_TYPE(PanoramicPaintPuzzleBase, PuzzlePaintBase);

void PanoramicPaintPuzzleBase::Reflect(TypeBuilder<PanoramicPaintPuzzleBase>& type) {
    type.Field("m_isPostEffectEnabled", &PanoramicPaintPuzzleBase::m_isPostEffectEnabled);
}

}  // namespace Marlo::Puzzles
