#pragma once

#include "platform/screens/BlurredPopUp.h"

namespace Marlo::UI {

/// The age-rating notice. Requests that come during a fade are dropped.
class AgeAppropriateTipHandler : public BlurredPopUp {
public:
    void Init() { HideAtOnce(); }
    /// While the notice is up the back key runs `onCompleted`, and without one does nothing.
    void Show(Action onCompleted = {});
    void Hidden(Action onCompleted = {});
    /// For the notice's back button.
    void TriggerBack();

    static void Reflect(TypeBuilder<AgeAppropriateTipHandler>& type);
};

}  // namespace Marlo::UI
