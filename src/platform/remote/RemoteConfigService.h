#pragma once

#include "services/Marlo.h"

namespace Marlo::Common {

/// Where the values of a fetch came from.
enum class ConfigOrigin { Default, Cached, Remote };

/// Texts by key, from the JSON object that `PlatformSetting` names. The last good copy is kept across runs.
class RemoteConfigService : public Object {
public:
    static RemoteConfigService& Get() { return Runtime::Service<RemoteConfigService>(); }

    /// Ends in a later frame, with `FetchCompleted`.
    Task<> Fetch();
    std::string GetString(const std::string& key, const std::string& fallback) const;

    // A server gets these as headers.
    std::string CustomUserID;
    std::string EnvironmentID;
    Event<ConfigOrigin> FetchCompleted;

private:
    /// False, and no change, unless the text is a JSON object.
    bool Adopt(const std::string& text);

    Json m_values;
};

}  // namespace Marlo::Common
