#pragma once

#include <vector>

#include "painting/puzzles/main/PuzzleMainPaint.h"
#include "puzzles/framework/PuzzleInfo.h"

namespace Marlo::Puzzles {

/// The second story's main painting, whose lines depend on what else has been solved.
class DLCPuzzleMainPaint : public PuzzleMainPaint {
public:
    float CanvasAlphaOverride = 1;

    void InitView() override;

    static void Reflect(TypeBuilder<DLCPuzzleMainPaint>& type);

protected:
    void CurrentPuzzle() override;

private:
    std::vector<PuzzleKeyOSInfoPair> m_osOverrideByPuzzlePass;  ///< The last pair that is passed wins.
};

}  // namespace Marlo::Puzzles
