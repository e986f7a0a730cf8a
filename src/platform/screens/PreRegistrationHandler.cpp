/*
 * Shows the gift page with the promo code and opens its sticker and download links. Show displays
 * the page only once a code is at hand: the server component calls SetPromoCode and then the
 * display action, while a code kept in m_promoCode skips the request. After a failed request the
 * code stays empty and nothing is displayed, so the next Show asks again.
 */
#include "platform/screens/PreRegistrationHandler.h"

#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/system/Device.h"
#include "engine/system/WebRequest.h"
#include "framework/util/StringHelper.h"
#include "platform/sdk/HeskUtil.h"
#include "services/save/DeviceCacher.h"

namespace Marlo::UI {

namespace {

/// The links come from a server, so they are not trusted with anything but the browser.
void OpenWebPage(const std::string& url) {
    if (HeskUtil::IsHttpUrl(url)) {
        Device::Current().OpenUrl(url);
    } else {
        Log::Warning("The gift page's link is no http(s) address");
    }
}

}  // namespace

REGISTER_TYPE(PreRegistrationHandler, BlurredPopUp);

void PreRegistrationHandler::Reflect(TypeBuilder<PreRegistrationHandler>& type) {
    type.Field("m_server", &PreRegistrationHandler::m_server)
        .Field("m_key", &PreRegistrationHandler::m_key)
        .Field("m_toggle", &PreRegistrationHandler::m_toggle)
        .Field("m_linkSticker", &PreRegistrationHandler::m_linkSticker)
        .Field("m_linkVarsel", &PreRegistrationHandler::m_linkVarsel)
        .Operation("TriggerConfirm", &PreRegistrationHandler::TriggerConfirm)
        .Operation("TriggerOpenStickerPage", &PreRegistrationHandler::TriggerOpenStickerPage)
        .Operation("TriggerOpenVarselPage", &PreRegistrationHandler::TriggerOpenVarselPage)
        .Operation("TriggerCopySerial", &PreRegistrationHandler::TriggerCopySerial);
}

void PreRegistrationHandler::Init() {
    HideAtOnce();
    // The box shows the opposite of the stored flag: ticked means no more hints. TriggerConfirm
    // inverts it again on saving, so the two must change together.
    m_toggle->SetOn(!DeviceCacher::IsHintPreRegistration());
}

void PreRegistrationHandler::SetURL(const PreRegistrationSetting& setting) {
    // The redeem addresses go on to the server component, while the page links wait here until a
    // button opens them.
    m_server->SetURL(setting.ApiiOSRedeemCode, setting.ApiAndroidRedeemCode);
    m_linkVarsel = setting.UrlDownloadVarsel;
    m_linkSticker = setting.UrlAndroidGetSticker;
}

void PreRegistrationHandler::Show(const std::string& serialNumber, Action onCompleted) {
    // The action holds a copy of onCompleted, because the reply may come after Show has returned.
    const Action display{this, [this, onCompleted] { Display(onCompleted); }};
    if (m_promoCode.empty()) {
        m_server->GetPromoCode(serialNumber, {this, &PreRegistrationHandler::SetPromoCode}, display);
    } else {
        display();
    }
}

void PreRegistrationHandler::SetPromoCode(const std::string& code) {
    m_promoCode = code;
    m_key->SetText(code);
}

void PreRegistrationHandler::TriggerConfirm() {
    DeviceCacher::SetHintPreRegistration(!m_toggle->IsOn());
    // The choice is saved before the fade, and ConfirmEvent is left to the action given to Hidden.
    Hidden({this, &PreRegistrationHandler::RaiseConfirm});
}

void PreRegistrationHandler::TriggerOpenStickerPage() {
    // The code is escaped because it becomes part of an address, where a character such as & or #
    // would otherwise cut the value short.
    OpenWebPage(StringHelper::Replace(m_linkSticker, "{0}", WebRequest::Escape(m_key->GetText())));
}

void PreRegistrationHandler::TriggerOpenVarselPage() { OpenWebPage(m_linkVarsel); }

void PreRegistrationHandler::TriggerCopySerial() { Device::Current().SetClipboard(m_key->GetText()); }

}  // namespace Marlo::UI
