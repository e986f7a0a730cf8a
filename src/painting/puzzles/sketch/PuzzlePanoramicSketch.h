/*
 * Sets up the sketch flow for a panoramic scene, with a fixed order of elements, its own clip
 * alpha and one music event.
 */
#pragma once

#include <string>
#include <vector>

#include "painting/puzzles/letter/PuzzleZodiLetterLocalization.h"
#include "painting/puzzles/sketch/SketchPuzzle.h"
#include "services/Chapter.h"

namespace Marlo::Puzzles {

/// Sketching in front of the room itself, which is blurred meanwhile. The elements come in order.
class PuzzlePanoramicSketch : public PanoramicSketchPuzzle {
public:
    // The constant can be passed to the base constructor because it is static and does not depend
    // on the object being built.
    PuzzlePanoramicSketch() : PanoramicSketchPuzzle(CLIP_ALPHA) {}

    void Init(Marlo::Chapter chapter) override;
    std::vector<std::string> GetMusicEvents() const override { return {SKETCH_FINISH}; }

    static void Reflect(TypeBuilder<PuzzlePanoramicSketch>& type);

protected:
    // Makes IdlePhase start the next element without waiting for a tap.
    bool IsSequential() const override { return true; }
    void EnterFlowState(PuzzleFlowState state) override;
    void EnterPaintState(PaintingPhaseState state) override;

private:
    static constexpr float CLIP_ALPHA = 0.75f;
    static constexpr const char* SKETCH_FINISH = "Sketch Finish";

    void LoadLetterContentByLanguage();

    std::vector<PuzzleZodiLetterLocalization> m_localizationItems;
};

}  // namespace Marlo::Puzzles
