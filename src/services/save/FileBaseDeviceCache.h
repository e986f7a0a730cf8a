#pragma once

#include "services/Marlo.h"

/// Keeps records in the save file, each as the Base64 of its JSON.
namespace Marlo::Common::FileBaseDeviceCache {

void SetJson(std::string_view key, const Json& record);
/// Hands the stored record to `read`. False when there is none, or when it is damaged, which is logged.
bool ReadJson(std::string_view key, const std::function<void(const Json&)>& read);

template <class T>
void Set(std::string_view key, const T& record) {
    SetJson(key, ToJson(record));
}

template <class T>
std::optional<T> Get(std::string_view key) {
    T record{};
    return ReadJson(key, [&](const Json& json) { FromJson(json, record); }) ? std::optional(record) : std::nullopt;
}

template <class T>
T Get(std::string_view key, T defaultValue) {
    return Get<T>(key).value_or(std::move(defaultValue));
}

void SetInt(std::string_view key, int value);
int GetInt(std::string_view key);
/// A flag is kept as the integer 1 or 0.
void SetBool(std::string_view key, bool value);
bool GetBool(std::string_view key, bool defaultValue);
void DeleteKey(std::string_view key);

}  // namespace Marlo::Common::FileBaseDeviceCache
