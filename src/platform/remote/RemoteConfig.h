#pragma once

#include "platform/remote/BundleVersion.h"
#include "platform/remote/RemoteConfigService.h"

namespace Marlo::Common {

/// The addresses behind the pre-registration gift. The Android sticker link has the gift code at "{0}".
struct PreRegistrationSetting {
    std::string ApiiOSRedeemCode;
    std::string UrliOSGetSticker;
    std::string ApiAndroidRedeemCode;
    std::string UrlAndroidGetSticker;
    std::string UrlDownloadVarsel;
};

enum class VerifyResult { NoNetwork, EnterGame, ExitGame, ForcedUpdate, ReminderUpdate, Unknown = 99 };

/// Fetches the store links and the newest and oldest allowed version, and says whether this version may be played.
class RemoteConfig : public Component {
public:
    /// `fetchConfigsEvent` runs once the verdict is known: at once when the device is offline.
    void FetchConfigs(bool isDaskelVersion, Action fetchConfigsEvent);
    /// None until a fetch has brought remote values.
    const std::optional<PreRegistrationSetting>& PreRegistration() const { return m_preRegistration; }
    static std::string GetString(const std::string& key) { return RemoteConfigService::Get().GetString(key, ""); }

    std::string CustomUserID;
    std::string EnvironmentID;
    std::string CurrentVersion;
    std::string AllowedVersion;
    std::string StoreUrl;
    std::string UrliOSGetSerialNumber;
    Event<> FetchConfigsEvent;  ///< Each online fetch replaces it, and empties it afterwards.
    Common::VerifyResult VerifyResult = Common::VerifyResult::Unknown;

protected:
    void OnCreate() override;

private:
    void OnFetchCompleted(ConfigOrigin origin);
    void ReadRemoteValues();
    Common::VerifyResult Verify() const;

    BundleVersion m_currentVersion;
    BundleVersion m_allowedVersion;
    std::optional<PreRegistrationSetting> m_preRegistration;
    bool m_isDaskelVersion = true;  ///< Which publisher's keys are read.
};

}  // namespace Marlo::Common
