#pragma once

#include "services/Marlo.h"

namespace Marlo::UI {

/// The redeem server's reply.
struct APIResult {
    int type = 0;
    std::string serialNumber;
    std::string iMessageGiftCode;
    std::string whatsAppGiftCode;

    static void Reflect(TypeBuilder<APIResult>& builder);
};

/// Asks the redeem server for the gift code that belongs to a serial number.
class PreRegistrationServer : public Component {
public:
    using CodeCallback = Callback<void(const std::string& code)>;

    PreRegistrationServer();

    void SetURL(std::string urliOS, std::string urlAndroid);
    /// After a failure `onCode` gets an empty code, and `onCompleted` is not called.
    void GetPromoCode(std::string serialNumber, CodeCallback onCode, Action onCompleted) {
        PostData(std::move(serialNumber), std::move(onCode), std::move(onCompleted));
    }
    /// A task, because the page that carries this is inactive until the code has come.
    Task<> PostData(std::string serialNumber, CodeCallback onCode, Action onCompleted);

private:
    // Until `SetURL`, these lie on the server of `PlatformSetting`.
    std::string m_urliOS;
    std::string m_urlAndroid;  ///< Every platform asks this one.
};

}  // namespace Marlo::UI
