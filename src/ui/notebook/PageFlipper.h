#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/canvas/Book.h"
#include "services/Marlo.h"

namespace Marlo::UI {

/// Turns the book on its object, paper by paper, to a target.
class PageFlipper : public Component {
public:
    FlipMode Mode = FlipMode::RightToLeft;
    float PageFilpTime = 1;  ///< Seconds for one paper.

    int Papers() { return static_cast<int>(ControledBook().Papers.size()); }
    /// `onFinalPage` runs as the last turn starts. The player cannot drag meanwhile, and the flipper disables
    /// itself at the end. For the paper that is shown already, both callbacks run at once.
    void StartFlipping(int paper, Action onFinalPage, Action onComplete);
    void FlipRightPage();
    void FlipLeftPage();
    void FlipPage(float duration);

    static void Reflect(TypeBuilder<PageFlipper>& type);

protected:
    void OnUpdate() override;

private:
    Book& ControledBook();
    void FlipNext();
    void Finish();

    bool flippingStarted = false;
    bool isPageFlipping = false;
    float elapsedTime = 0;
    float nextPageCountDown = 0;
    bool isBookInteractable = true;  ///< As it was before the run.
    int targetPaper = 0;
    AnimationCurve m_curve = AnimationCurve::Linear();  ///< Scales the turns' times along a run.
    int m_filpCurrentPapers = 0;
    int m_filpTotalPapers = 0;
    Action FinalPageEvent;
    Action CompleteEvent;
};

}  // namespace Marlo::UI
