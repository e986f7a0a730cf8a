/*
 * Registers the platform settings as an asset type and binds its server, page, remote config and
 * test user fields to names. It holds no values and makes no requests.
 */
#include "platform/PlatformSetting.h"

namespace Marlo::Settings {

REGISTER_TYPE(PlatformSetting, Asset);

// The quoted names are the keys by which reflection finds the members, so renaming one here also
// means renaming it in the data that uses it.
void PlatformSetting::Reflect(TypeBuilder<PlatformSetting>& type) {
    type.Field("LoginVerifyServer", &PlatformSetting::LoginVerifyServer)
        .Field("LoginCheckServer", &PlatformSetting::LoginCheckServer)
        .Field("RedeemServer", &PlatformSetting::RedeemServer)
        .Field("UserAgreementUrl", &PlatformSetting::UserAgreementUrl)
        .Field("PrivacyUrl", &PlatformSetting::PrivacyUrl)
        .Field("ChildPrivacyUrl", &PlatformSetting::ChildPrivacyUrl)
        .Field("SpreadsheetUrl", &PlatformSetting::SpreadsheetUrl)
        .Field("RemoteConfigSource", &PlatformSetting::RemoteConfigSource)
        .Field("RemoteConfigUserId", &PlatformSetting::RemoteConfigUserId)
        .Field("RemoteConfigEnvironmentId", &PlatformSetting::RemoteConfigEnvironmentId)
        .Field("ServerName", &PlatformSetting::ServerName)
        .Field("TestUserName", &PlatformSetting::TestUserName)
        .Field("TestUserId", &PlatformSetting::TestUserId)
        .Field("TestUserExt", &PlatformSetting::TestUserExt);
}

}  // namespace Marlo::Settings
