/*
 * Shows and hides the notice through the fades of BlurredPopUp, and starts neither while
 * m_isTweening is set. A request refused this way also loses its action. TriggerBack raises
 * ConfirmEvent only after the fade-out has ended.
 */
#include "platform/screens/AgeAppropriateTipHandler.h"

namespace Marlo::UI {

REGISTER_TYPE(AgeAppropriateTipHandler, BlurredPopUp);

void AgeAppropriateTipHandler::Reflect(TypeBuilder<AgeAppropriateTipHandler>& type) {
    type.Operation("TriggerBack", &AgeAppropriateTipHandler::TriggerBack);
}

void AgeAppropriateTipHandler::Show(Action onCompleted) {
    if (!m_isTweening) {
        FadeIn(std::move(onCompleted));
    }
}

void AgeAppropriateTipHandler::Hidden(Action onCompleted) {
    if (!m_isTweening) {
        FadeOut(std::move(onCompleted));
    }
}

void AgeAppropriateTipHandler::TriggerBack() { Hidden({this, &AgeAppropriateTipHandler::RaiseConfirm}); }

}  // namespace Marlo::UI
