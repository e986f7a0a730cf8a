#pragma once

#include "framework/Orvin.h"

namespace Orvin::AssetUtil {

inline constexpr std::string_view RESOURCES_PATH = "Assets/Resources";
inline constexpr std::string_view RESOURCES_SETTINGS_PATH = "Assets/Resources/Settings";

/// The resource at `path`, or a new `T` with its defaults when there is none.
template <class T>
std::shared_ptr<T> LoadOrCreateAsset(std::string_view path) {
    std::shared_ptr<T> asset = Resources::Load<T>(path);
    return asset ? asset : std::make_shared<T>();
}

/// Makes the two folders above under the working folder; for authoring only.
inline void CreateSettingsFolders() { std::filesystem::create_directories(RESOURCES_SETTINGS_PATH); }

}  // namespace Orvin::AssetUtil
