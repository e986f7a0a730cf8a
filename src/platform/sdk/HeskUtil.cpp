#include "platform/sdk/HeskUtil.h"

#include "platform/sdk/HeskSDK.h"

namespace Marlo::Hesk::HeskUtil {

namespace {

bool IsSecret(std::string_view key) {
    constexpr std::string_view SECRETS[] = {"ext", "oauthdata", "sign", "password"};
    constexpr std::string_view SECRET_PARTS[] = {"token", "secret"};  // As in "access_token", "client_secret".
    const std::string lower = StringHelper::ToLower(key);
    return std::ranges::find(SECRETS, lower) != std::end(SECRETS) ||
           std::ranges::any_of(SECRET_PARTS,
                               [&](std::string_view part) { return lower.find(part) != std::string::npos; });
}

/// A string inside a record stays as it is, unless it holds a record or a list of its own, whole or broken.
Json MaskedText(const std::string& text);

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
    return value.IsString() ? MaskedText(value.AsString()) : value;
}

Json MaskedText(const std::string& text) {
    const std::optional<Json> parsed = Json::TryParse(text);
    if (parsed && (parsed->IsObject() || parsed->IsArray())) {
        return Masked(*parsed).Dump();
    }
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    const bool looksLikeRecord = start != std::string::npos && (text[start] == '{' || text[start] == '[');
    return looksLikeRecord ? MASK : text;
}

}  // namespace

void Toast(const HeskText& msg) { HeskSDK::invoke("toast", HeskParam{{"content", OrEmpty(msg)}}); }

void Log(std::string_view text) { Engine::Log::Info("hesksdk-vx3: {}", text); }

void LogError(std::string_view text) { Engine::Log::Error("hesksdk-vx3: {}", text); }

std::string MaskSecrets(const HeskText& json) {
    if (IsNullOrEmpty(json)) {
        return "";
    }
    // Text that is no record or list may be a bare secret.
    const std::optional<Json> parsed = Json::TryParse(*json);
    return parsed && (parsed->IsObject() || parsed->IsArray()) ? Masked(*parsed).Dump() : MASK;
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
