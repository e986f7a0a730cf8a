#pragma once

#include "platform/remote/PreRegistrationServer.h"
#include "platform/remote/RemoteConfig.h"
#include "platform/screens/BlurredPopUp.h"

namespace Engine {
class Text;
class Toggle;
}  // namespace Engine

namespace Marlo::UI {

/// The page that gives a pre-registered player their gift code.
class PreRegistrationHandler : public BlurredPopUp {
public:
    void Init();
    void SetURL(const PreRegistrationSetting& setting);
    /// Opens the page once the code is known, and not at all when the server fails.
    void Show(const std::string& serialNumber, Action onCompleted);
    /// While the page is up the back key runs `onCompleted`.
    void Display(Action onCompleted) { FadeIn(std::move(onCompleted)); }
    void Hidden(Action onCompleted) { FadeOut(std::move(onCompleted)); }

    const std::string& PromoCode() const { return m_promoCode; }
    void SetPromoCode(const std::string& code);

    // For the page's buttons.
    void TriggerConfirm();
    void TriggerOpenStickerPage();
    void TriggerOpenVarselPage();
    void TriggerCopySerial();

    static void Reflect(TypeBuilder<PreRegistrationHandler>& type);

private:
    Ref<PreRegistrationServer> m_server;
    Ref<Text> m_key;            ///< Shows the code.
    Ref<Toggle> m_toggle;       ///< On: do not remind the player again.
    std::string m_linkSticker;  ///< The code goes in at "{0}".
    std::string m_linkVarsel;
    std::string m_promoCode;
};

}  // namespace Marlo::UI
