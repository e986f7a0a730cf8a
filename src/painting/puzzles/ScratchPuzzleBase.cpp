/*
 * Latches brush presses and releases as flags for the derived puzzles' state machines, and
 * measures how much of the cover is left by reading the layer's pixels back from the canvas.
 * UpdatePaintSetting has to follow a move of the cover, or the brush keeps the old position.
 */
#include "painting/puzzles/ScratchPuzzleBase.h"

#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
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

bool ScratchPuzzleBase::IsClearedEnough(const Texture2D& layer, float threshold) {
    // The comparison is strict. An opaque rate of 0.25 gives a cleared share of 0.75, which passes
    // a threshold of 0.7 but not one of 0.75.
    return 1 - OpaqueCounting().GetOpaqueRate(layer) > threshold;
}

bool ScratchPuzzleBase::IsClearedEnough() const {
    return IsClearedEnough(*m_paintController->ReadBackLayer(), m_successThreshold);
}

void ScratchPuzzleBase::UpdatePaintSetting() {
    m_paintController->RefreshCanvasProperty();
    m_paintController->CanvasCameraController->Refresh();
    m_inputController->RefreshPosAndScale(PuzzleManager::I()->PuzzleCamera()->GetTransform().Position());
}

}  // namespace Marlo::Puzzles
