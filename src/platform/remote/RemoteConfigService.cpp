#include "platform/remote/RemoteConfigService.h"

#include "engine/system/Preferences.h"
#include "engine/system/WebRequest.h"
#include "platform/PlatformSetting.h"

namespace Marlo::Common {

namespace {

constexpr const char* CACHE_KEY = "RemoteConfig";
/// Far more than a configuration of store links and versions takes. The reply is kept in the preferences, which the
/// next start reads whole, and would set aside as damaged were it far larger than the game writes.
constexpr std::size_t MAX_REPLY_BYTES = 64 << 10;

std::string SourceUrl() {
    const std::string& source = PlatformSetting::I().RemoteConfigSource;
    const bool isFile = !source.empty() && source.find("://") == std::string::npos;
    return isFile ? "file://" + std::filesystem::absolute(source).string() : source;
}

}  // namespace

Task<> RemoteConfigService::Fetch() {
    HttpQuery query;
    query.Url = SourceUrl();
    query.Headers = {{"X-User-Id", CustomUserID}, {"X-Environment-Id", EnvironmentID}};
    query.MayReadFiles = true;  // The source is a setting of the build.
    query.MaxBodyBytes = MAX_REPLY_BYTES;
    const auto request = WebRequest::Send(std::move(query));
    co_await request;
    if (request->Succeeded() && Adopt(request->Body())) {
        Preferences::SetString(CACHE_KEY, request->Body());
        FetchCompleted.Invoke(ConfigOrigin::Remote);
    } else {
        FetchCompleted.Invoke(Adopt(Preferences::GetString(CACHE_KEY)) ? ConfigOrigin::Cached : ConfigOrigin::Default);
    }
}

std::string RemoteConfigService::GetString(const std::string& key, const std::string& fallback) const {
    return m_values[key].IsString() ? m_values[key].AsString() : fallback;
}

bool RemoteConfigService::Adopt(const std::string& text) {
    std::optional<Json> values = Json::TryParse(text);
    if (!values || !values->IsObject()) {
        return false;
    }
    m_values = std::move(*values);
    return true;
}

}  // namespace Marlo::Common
