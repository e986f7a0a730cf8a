/*
 * Stores flags as integers and records as encoded JSON text in the engine's preferences.
 */
#include "framework/storage/DeviceCache.h"

#include "engine/system/Base64.h"
#include "engine/system/Preferences.h"

namespace Orvin::DeviceCache {

bool HasKey(std::string_view key) { return Preferences::HasKey(key); }

void DeleteKey(std::string_view key) { Preferences::DeleteKey(key); }

void SetBool(std::string_view key, bool flag) { SetInt(key, flag ? 1 : 0); }

// The fallback becomes 1 or 0 and passes the same test as a stored number: 1 and 2 read as true, 0
// and -1 as false.
bool GetBool(std::string_view key, bool fallback) { return Preferences::GetInt(key, fallback ? 1 : 0) > 0; }

void SetInt(std::string_view key, int number) { Preferences::SetInt(key, number); }

int GetInt(std::string_view key) { return Preferences::GetInt(key); }

void SetJson(std::string_view key, const Json& json) { Preferences::SetString(key, Base64::Encode(json.Dump())); }

std::optional<Json> GetJson(std::string_view key, bool isBase64) {
    const std::string text = Preferences::GetString(key);
    if (text.empty()) {
        return std::nullopt;
    }
    // The flag must match how the text was written. SetJson encodes its text, so its records need
    // true.
    return Json::Parse(isBase64 ? Base64::Decode(text) : text);
}

}  // namespace Orvin::DeviceCache
