#pragma once

#include "framework/singletons/ScriptableSingleton.h"
#include "services/Marlo.h"

namespace Marlo::Settings {

/// The servers and pages outside the game. Every address is empty unless it is set, and then nothing is sent there.
class PlatformSetting : public OrvinScriptableSingleton<PlatformSetting> {
public:
    // Each of these three is the address before the endpoint's own path.
    std::string LoginVerifyServer;  ///< Ours, which is asked first.
    std::string LoginCheckServer;   ///< The publisher's, which is the fallback.
    std::string RedeemServer;

    std::string UserAgreementUrl;
    std::string PrivacyUrl;
    std::string ChildPrivacyUrl;
    std::string SpreadsheetUrl;

    std::string RemoteConfigSource;  ///< An http(s) address or a file, holding one JSON object.
    std::string RemoteConfigUserId;
    std::string RemoteConfigEnvironmentId;

    std::string ServerName = "Marlo";  ///< Reported with the game role.
    // Whom `Main::TestServer` asks about.
    std::string TestUserName;
    std::string TestUserId;
    std::string TestUserExt;

    /// Empty when the server is.
    static std::string Endpoint(const std::string& server, const std::string& path) {
        return server.empty() ? "" : server + path;
    }
    static void Reflect(TypeBuilder<PlatformSetting>& type);
};

}  // namespace Marlo::Settings
