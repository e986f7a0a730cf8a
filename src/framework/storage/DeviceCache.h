#pragma once

#include "framework/Orvin.h"

/// Typed values in the device's preferences. A record is kept as the Base64 of its JSON.
/// Reading one that is not throws.
namespace Orvin::DeviceCache {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
void SetBool(std::string_view key, bool flag);
bool GetBool(std::string_view key, bool fallback = false);
void SetInt(std::string_view key, int number);
int GetInt(std::string_view key);

void SetJson(std::string_view key, const Json& json);
/// None when the key is missing or its text is empty.
std::optional<Json> GetJson(std::string_view key, bool isBase64 = true);

template <class T>
void Set(std::string_view key, const T& value) {
    SetJson(key, ToJson(value));
}

template <class T>
std::optional<T> Get(std::string_view key) {
    const std::optional<Json> json = GetJson(key);
    return json ? std::optional(FromJson<T>(*json)) : std::nullopt;
}

/// `fallback` only for a missing key; an empty text still gives none.
template <class T>
std::optional<T> Get(std::string_view key, T fallback) {
    return HasKey(key) ? Get<T>(key) : std::move(fallback);
}

/// Reads plain JSON from under the text of a key object.
template <class T, class Key>
requires requires(const Key& key) { key.ToString(); }
std::optional<T> Get(const Key& key) {
    const std::optional<Json> json = GetJson(key.ToString(), /*isBase64=*/false);
    return json ? std::optional(FromJson<T>(*json)) : std::nullopt;
}

}  // namespace Orvin::DeviceCache
