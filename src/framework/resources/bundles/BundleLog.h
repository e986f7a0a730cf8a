#pragma once

#include "framework/logging/Logger.h"

namespace Orvin::AssetBundle {

template <class... Args>
void LogBundle(fmt::format_string<Args...> format, Args&&... args) {
    Logger::Log(LogType::AssetBundle, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void LogBundleError(fmt::format_string<Args...> format, Args&&... args) {
    Logger::LogError(LogType::AssetBundle, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Orvin::AssetBundle
