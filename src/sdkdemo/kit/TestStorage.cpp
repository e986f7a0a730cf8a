/*
 * Holds all values in one record, read from the preference when the record is constructed. Get
 * looks only at that record, while each Save changes it and writes the whole record back as JSON.
 */
#include "sdkdemo/kit/TestStorage.h"

#include "engine/system/Preferences.h"
#include "platform/sdk/json/HeskParam.h"

namespace Marlo::Hesk::Demo::TestStorage {

namespace {

struct Store {
    HeskParam data = ReadOrEmpty<HeskParam>(Preferences::GetString(KEY));
};

}  // namespace

std::string Get(const std::string& key, const std::string& defaultValue) {
    const HeskText value = Runtime::Service<Store>().data[key];
    return IsNullOrEmpty(value) ? defaultValue : *value;
}

void Save(const std::string& key, const HeskText& value) {
    Preferences::SetString(KEY, Runtime::Service<Store>().data.put(key, value).toJson());
}

}  // namespace Marlo::Hesk::Demo::TestStorage
