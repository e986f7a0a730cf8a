/*
 * Stores records, integers and flags in the one `SaveStore`, which also does the writing to disk.
 * A record goes in as a string, while a flag shares the integer list, so a key set by `SetBool` is
 * also found by `GetInt`.
 */
#include "services/save/FileBaseDeviceCache.h"

#include "engine/system/Base64.h"
#include "services/save/SaveStore.h"

namespace Marlo::Common::FileBaseDeviceCache {

void SetJson(std::string_view key, const Json& record) {
    SaveStore::Get().SetString(key, Base64::Encode(record.Dump()));
}

// `read` runs inside the try, so whatever it throws counts as damage too. `Get` then drops the
// half-filled record.
bool ReadJson(std::string_view key, const std::function<void(const Json&)>& read) {
    const std::string text = SaveStore::Get().GetString(key);
    if (text.empty()) {
        return false;
    }
    try {
        read(Json::Parse(Base64::Decode(text)));
        return true;
    } catch (const std::exception& error) {
        Log::Error("The saved record \"{}\" is damaged, and its defaults are used: {}", key, error.what());
        return false;
    }
}

void SetInt(std::string_view key, int value) { SaveStore::Get().SetInt(key, value); }

int GetInt(std::string_view key) { return SaveStore::Get().GetInt(key); }

void SetBool(std::string_view key, bool value) { SetInt(key, value ? 1 : 0); }

bool GetBool(std::string_view key, bool defaultValue) { return SaveStore::Get().GetInt(key, defaultValue ? 1 : 0) > 0; }

void DeleteKey(std::string_view key) { SaveStore::Get().DeleteKey(key); }

}  // namespace Marlo::Common::FileBaseDeviceCache
