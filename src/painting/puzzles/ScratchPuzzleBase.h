#pragma once

#include "painting/puzzles/judging/OpaqueCounting.h"
#include "painting/tools/PuzzlePaintBase.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

/// What the letter and the exhibit share: strokes clear an opaque cover, and each is judged by how much is gone.
class ScratchPuzzleBase : public PuzzlePaintBase {
public:
    void OnBrushDown() override;
    void OnBrushUp() override;

    /// The share of the cover's pixels that are not fully transparent.
    float GetOpaque() const;
    /// Whether more than `threshold` of the layer's pixels are fully transparent.
    static bool IsClearedEnough(const Texture2D& layer, float threshold);

    static void Reflect(TypeBuilder<ScratchPuzzleBase>& type);

protected:
    explicit ScratchPuzzleBase(float successThreshold) : m_successThreshold(successThreshold) {}

    bool IsClearedEnough() const;
    /// Lines the brush up with the cover, wherever that is now.
    void UpdatePaintSetting();

    float m_successThreshold;
    // The painting state machines consume these.
    bool m_isBrushDown = false;
    bool m_isBrushUp = false;

private:
    OpaqueCounting m_opaqueCounter;
};

}  // namespace Marlo::Puzzles
