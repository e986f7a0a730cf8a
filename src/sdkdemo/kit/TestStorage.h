#pragma once

#include "platform/sdk/Hesk.h"

// Keeps the texts of the input lines across runs, in one preference.

namespace Marlo::Hesk::Demo::TestStorage {

inline constexpr const char* KEY = "hesksdk_demo_data";

/// An empty stored text also gives the default.
std::string Get(const std::string& key, const std::string& defaultValue = {});
void Save(const std::string& key, const HeskText& value);

}  // namespace Marlo::Hesk::Demo::TestStorage
