#include "framework/resources/bundles/AssetBundleMonitor.h"

namespace Orvin::AssetBundle {
namespace {

struct Records {
    float Now() const {
        return startedAt + std::chrono::duration<float>(std::chrono::steady_clock::now() - clock).count();
    }

    float startedAt = Time::UnscaledNow();
    std::chrono::steady_clock::time_point clock = std::chrono::steady_clock::now();
    AssetBundleMonitor::Infos loaded;
    AssetBundleMonitor::Infos used;
};

Records& Get() { return Runtime::Service<Records>(); }

}  // namespace

REGISTER_TYPE(AssetBundleMonitor, Component);

const AssetBundleMonitor::Infos& AssetBundleMonitor::LoadedAB() { return Get().loaded; }

const AssetBundleMonitor::Infos& AssetBundleMonitor::AllUsedAB() { return Get().used; }

void AssetBundleMonitor::StartLoad(const std::string& name) {
    Get().loaded[name] = {.Name = name, .StartTime = Get().Now()};
}

void AssetBundleMonitor::LoadComplete(const std::string& name) {
    if (const auto found = Get().loaded.find(name); found != Get().loaded.end()) {
        found->second.LoadTime = Get().Now() - found->second.StartTime;
        Get().used.insert(*found);
    }
}

void AssetBundleMonitor::Unload(const std::string& name) { Get().loaded.erase(name); }

}  // namespace Orvin::AssetBundle
