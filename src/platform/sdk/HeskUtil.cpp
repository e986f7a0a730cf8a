#include "platform/sdk/HeskUtil.h"

#include "platform/sdk/HeskSDK.h"

namespace Marlo::Hesk::HeskUtil {

namespace {

bool IsSecret(std::string_view key) {
    return EqualsIgnoringCase(key, "ext") || EqualsIgnoringCase(key, "token") || EqualsIgnoringCase(key, "oauthData");
}

Json Masked(const Json& value) {
    if (value.IsObject()) {
        Json::Members members;
        for (const auto& [key, member] : value.AsObject()) {
            members.emplace_back(key, IsSecret(key) ? Json(MASK) : Masked(member));
        }
        return members;
    }
    if (value.IsArray()) {
        Json::Array items;
        std::ranges::transform(value.AsArray(), std::back_inserter(items), Masked);
        return items;
    }
    return value.IsString() ? Json(MaskSecrets(value.AsString())) : value;
}

}  // namespace

void Toast(const HeskText& msg) { HeskSDK::invoke("toast", HeskParam{{"content", OrEmpty(msg)}}); }

void Log(std::string_view text) { Engine::Log::Info("hesksdk-vx3: {}", text); }

void LogError(std::string_view text) { Engine::Log::Error("hesksdk-vx3: {}", text); }

std::string MaskSecrets(const HeskText& json) {
    if (!json || !json->starts_with('{')) {
        return OrEmpty(json);
    }
    const std::optional<Json> parsed = Json::TryParse(*json);
    return parsed ? Masked(*parsed).Dump() : MASK;
}

bool IsHttpUrl(std::string_view url) {
    const std::string lower = StringHelper::ToLower(url);
    return lower.starts_with("http://") || lower.starts_with("https://");
}

std::tm LocalTime() {
    const std::time_t now = std::chrono::system_clock::to_time_t(Time::Wall());
    std::tm local{};
    localtime_r(&now, &local);
    return local;
}

}  // namespace Marlo::Hesk::HeskUtil
