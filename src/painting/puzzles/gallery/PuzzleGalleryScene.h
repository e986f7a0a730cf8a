#pragma once

#include <string>
#include <vector>

#include "painting/puzzles/gallery/PuzzleGalleryAnimator.h"
#include "puzzles/framework/PuzzleBase.h"

namespace Marlo::Puzzles {

/// Crowds of visitors come one after another, and a tap sends each on its way.
class PuzzleGalleryScene : public PuzzleBase {
public:
    void InitView() override;
    /// For the tap control. It does nothing while a crowd comes or goes.
    void OnClick();

    static void Reflect(TypeBuilder<PuzzleGalleryScene>& type);

protected:
    void CurrentPuzzle() override { Next(); }

private:
    void Next() { m_crowds.at(m_pointer)->FadeIn(); }
    void Finish();

    std::vector<Ref<PuzzleGalleryAnimator>> m_crowds;
    PuzzleGalleryParam m_param;
    std::vector<std::string> m_tapVibration;  ///< A sound key for each crowd.
    int m_pointer = 0;
};

}  // namespace Marlo::Puzzles
