#include "platform/sdk/HeskUtil.h"

#include <algorithm>
#include <cctype>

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

/// A string inside a record stays as it is, unless it holds a record or a list of its own, whole or broken, or the
/// value of a secret as "key=value".
std::string MaskedText(const std::string& text);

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
    return value.IsString() ? Json(MaskedText(value.AsString())) : value;
}

bool IsKeyCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_' || c == '-' || c == '.'; }

/// Masks the value of each "key=value" of a query or a form whose key names a secret.
std::string MaskedPairs(const std::string& text) {
    std::string masked;
    std::size_t done = 0;
    for (std::size_t equals = text.find('='); equals != std::string::npos; equals = text.find('=', equals + 1)) {
        std::size_t keyStart = equals;
        while (keyStart > done && IsKeyCharacter(text[keyStart - 1])) {
            --keyStart;
        }
        if (keyStart == equals || !IsSecret(std::string_view(text).substr(keyStart, equals - keyStart))) {
            continue;
        }
        const std::size_t valueEnd = std::min(text.find_first_of("&; \t\r\n", equals + 1), text.size());
        masked.append(text, done, equals + 1 - done).append(MASK);
        done = equals = valueEnd;
        if (done == text.size()) {
            break;
        }
    }
    return masked.append(text, done);
}

std::string MaskedText(const std::string& text) {
    const std::optional<Json> parsed = Json::TryParse(text);
    if (parsed && (parsed->IsObject() || parsed->IsArray())) {
        return Masked(*parsed).Dump();
    }
    const std::size_t start = text.find_first_not_of(" \t\r\n");
    const bool looksLikeRecord = start != std::string::npos && (text[start] == '{' || text[start] == '[');
    return looksLikeRecord ? MASK : MaskedPairs(text);
}

/// One long word of letters and digits, as a token or a signature is when it stands alone.
bool LooksLikeCredential(std::string_view text) {
    constexpr std::size_t SHORTEST = 20;
    const auto isTokenCharacter = [](char c) {
        return std::isalnum(static_cast<unsigned char>(c)) ||
               std::string_view("+/=_-.").find(c) != std::string_view::npos;
    };
    return text.size() >= SHORTEST && std::ranges::all_of(text, isTokenCharacter) &&
           std::ranges::any_of(text, [](char c) { return std::isalpha(static_cast<unsigned char>(c)); }) &&
           std::ranges::any_of(text, [](char c) { return std::isdigit(static_cast<unsigned char>(c)); });
}

}  // namespace

void Toast(const HeskText& msg) { HeskSDK::invoke("toast", HeskParam{{"content", OrEmpty(msg)}}); }

void Log(std::string_view text) { Engine::Log::Info("hesksdk-vx3: {}", text); }

void LogError(std::string_view text) { Engine::Log::Error("hesksdk-vx3: {}", text); }

std::string MaskSecrets(const HeskText& json) {
    if (IsNullOrEmpty(json)) {
        return "";
    }
    const std::optional<Json> parsed = Json::TryParse(*json);
    if (parsed && parsed->IsString()) {
        return LooksLikeCredential(parsed->AsString()) ? Json(MASK).Dump() : Masked(*parsed).Dump();
    }
    // Plain text, as a reply's "true" or "12", is shown; a word that can only be a secret is not.
    return LooksLikeCredential(*json) ? MASK : MaskedText(*json);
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
