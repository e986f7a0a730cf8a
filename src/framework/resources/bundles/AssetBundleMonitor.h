#pragma once

#include <map>

#include "framework/Orvin.h"

namespace Orvin::AssetBundle {

struct AssetBundleLoadInfo {
    std::string Name;
    float LoadTime = 0;   ///< Seconds that the opening took.
    float StartTime = 0;  ///< Real seconds since the start.
};

/// Records when each bundle file was opened, and how long that took.
class AssetBundleMonitor : public Component {
public:
    using Infos = std::map<std::string, AssetBundleLoadInfo>;

    /// Those that are open or opening now.
    static const Infos& LoadedAB();
    /// The first opening of each.
    static const Infos& AllUsedAB();

    static void StartLoad(const std::string& name);
    static void LoadComplete(const std::string& name);
    static void Unload(const std::string& name);
};

}  // namespace Orvin::AssetBundle
