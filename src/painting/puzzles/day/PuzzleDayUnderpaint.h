#pragma once

#include <string>

#include "painting/tools/PuzzlePaintBase.h"
#include "services/Chapter.h"

namespace Marlo::Puzzles {

/// A first wash over a transparent page. Its template calls `InitPuzzle`, and hears when enough is covered.
class PuzzleDayUnderpaint : public PuzzlePaintBase {
public:
    void Init(Marlo::Chapter chapter) override;
    /// Also reports the painted share as the canvas's score.
    void OnBrushUp() override;

    /// `share` is from 0 to 1.
    void CheckPercentage(float share);
    void Complete() { OnCompleted(); }
    /// Shows the hint after a moment, and only once.
    void ShowHintOS();

    static void Reflect(TypeBuilder<PuzzleDayUnderpaint>& type);

protected:
    void OnCompleted() override;

private:
    Routine ShowHintSoon();

    float m_targetPercentage = 0.8f;
    std::string m_hintOS;
    bool m_isShowHint = false;
    ContentEvent<> m_onConditionTriggered;
};

}  // namespace Marlo::Puzzles
