#include "painting/puzzles/ScratchPuzzleBase.h"

#include "engine/render/Camera.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "puzzles/framework/PuzzleManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ScratchPuzzleBase, PuzzlePaintBase);

void ScratchPuzzleBase::Reflect(TypeBuilder<ScratchPuzzleBase>& type) {
    type.Field("m_successThreshold", &ScratchPuzzleBase::m_successThreshold);
}

void ScratchPuzzleBase::OnBrushDown() {
    PuzzlePaintBase::OnBrushDown();
    m_isBrushDown = true;
}

void ScratchPuzzleBase::OnBrushUp() {
    PuzzlePaintBase::OnBrushUp();
    m_isBrushUp = true;
}

float ScratchPuzzleBase::GetOpaque() const {
    const auto pixels = m_paintController->ReadBackLayer();
    return m_opaqueCounter.GetOpaqueRate(*pixels);
}

void ScratchPuzzleBase::UpdatePaintSetting() {
    m_paintController->RefreshCanvasProperty();
    m_paintController->CanvasCameraController->Refresh();
    m_inputController->RefreshPosAndScale(PuzzleManager::I()->PuzzleCamera()->GetTransform().Position());
}

}  // namespace Marlo::Puzzles
