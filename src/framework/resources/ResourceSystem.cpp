/*
 * Serves assets from a cache that is keyed by bundle, asset and type, and fills it on a miss from
 * a bundle or from the shipped resources. Every request goes through Touch, which marks its key,
 * and what was found goes through Store. The marks decide what a partial Clear keeps, so they have
 * to be reset before the loads that are meant to count. The asynchronous path ends by reading the
 * cache again and hands its callback a copy of the entry.
 */
#include "framework/resources/ResourceSystem.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/logging/Logger.h"
#include "framework/resources/bundles/AssetBundleSystem.h"

namespace Orvin::Resource {
namespace {

using AssetBundle::AssetBundleSystem;
using AssetBundle::Assets;

// Turns a missing asset into an empty list, so that the callers can test for failure with empty()
// whether they asked for one asset or for many.
Assets AsList(const std::shared_ptr<Asset>& asset) { return asset ? Assets{asset} : Assets(); }

Assets LoadShipped(const AssetBundle::AssetAddress& address, bool isAll) {
    Logger::Log(
        LogType::Resource,
        fmt::format("[ResourceSystem] - Failed to load asset '{}' from bundle '{}', load it form Resources instead.",
                    address.assetName, address.assetBundleName));
    std::vector<std::string> paths = isAll ? Resources::List(address.assetName) : std::vector<std::string>();
    // The name itself is tried first, also when all are wanted, since it can be an asset as well
    // as a path with others below it.
    paths.insert(paths.begin(), address.assetName);
    Assets assets;
    for (const std::string& path : paths) {
        RunLogged(nullptr,
                  [&] { std::ranges::move(AsList(Resources::Load(path, *address.type)), std::back_inserter(assets)); });
    }
    return assets;
}

}  // namespace

REGISTER_TYPE(ResourceSystem, Component);

std::vector<std::string> ResourceSystem::LoadedAssetBundles() const {
    std::vector<std::string> names;
    for (const LoadedResource& loaded : m_loadedResources) {
        ExtensionMethods::TryAdd(names, loaded.AssetBundleName);
        for (const std::string& dependency : AssetBundleSystem::I()->GetDependencies(loaded.AssetBundleName)) {
            ExtensionMethods::TryAdd(names, dependency);
        }
    }
    return names;
}

void ResourceSystem::MarkAssetBundle(const std::string& assetBundleName) {
    for (const LoadedResource& loaded : m_loadedResources) {
        // Only entries that are cached now are marked here: "ui/menu" marks the key
        // "ui/menu/Gear.Sprite".
        if (loaded.Key.starts_with(assetBundleName)) {
            m_markedCacheKeys.insert(loaded.Key);
        }
    }
    AssetBundleSystem::I()->MarkAssetBundle(assetBundleName);
}

void ResourceSystem::Clear(bool clearAll) {
    // The entries go first, because their shared pointers would otherwise still hold the assets
    // when the bundles and resources are released below. The marks stay as they are, even with
    // clearAll.
    std::erase_if(m_loadedResources,
                  [&](const LoadedResource& loaded) { return clearAll || !m_markedCacheKeys.contains(loaded.Key); });
    AssetBundleSystem::I()->UnloadUnusedAssetBundles();
    Resources::ReleaseUnused();
}

// Frees nothing by itself. Both sets of marks start afresh together, so a following Clear(false)
// drops each cached asset that was not requested or marked in between.
void ResourceSystem::ResetAssetCacheReferences() {
    AssetBundleSystem::I()->ResetAssetBundleReferences();
    m_markedCacheKeys.clear();
}

std::string ResourceSystem::GetCacheKey(const std::string& assetBundleName, const std::string& assetName,
                                        const std::string& assetType) {
    // Bundle "ui/menu", asset "Gear" and type "Sprite" give "ui/menu/Gear.Sprite"; with no bundle
    // the key is "/Gear.Sprite".
    return fmt::format("{0}/{1}.{2}", assetBundleName, assetName, assetType);
}

// The key is marked even on a miss, so that the entry stored afterwards survives Clear(false). The
// result points into m_loadedResources and is good only until that vector changes, which is why
// the callers copy it.
const ResourceSystem::LoadedResource* ResourceSystem::Touch(const Request& request) {
    const std::string& key = *m_markedCacheKeys.insert(request.key).first;
    return ExtensionMethods::Find(m_loadedResources, [&](const LoadedResource& loaded) { return loaded.Key == key; });
}

ResourceSystem::LoadedResource ResourceSystem::Store(const Request& request, Assets assets) {
    const LoadedResource loaded{request.key, request.address.assetBundleName, std::move(assets)};
    // An empty result is not cached, so the next request for the key tries again.
    if (!loaded.Resources.empty()) {
        // An entry that another load stored under this key in the meantime is overwritten in
        // place, which keeps the keys unique.
        const auto earlier = std::ranges::find(m_loadedResources, loaded.Key, &LoadedResource::Key);
        (earlier == m_loadedResources.end() ? m_loadedResources.emplace_back() : *earlier) = loaded;
    }
    return loaded;
}

ResourceSystem::LoadedResource ResourceSystem::Preload(const Request& request) {
    if (const LoadedResource* cached = Touch(request)) {
        return *cached;
    }
    const Address& address = request.address;
    const LoadedResource loaded =
        Store(request, address.assetBundleName.empty() ? LoadShipped(address, false)
                                                       : AsList(AssetBundleSystem::I()->Load(address)));
    if (loaded.Resources.empty()) {
        Logger::Log(LogType::Resource,
                    fmt::format("[ResourceSystem] - Failed to load asset '{}' from Resources.", address.assetName));
    }
    return loaded;
}

ResourceSystem::LoadedResource ResourceSystem::PreloadAll(const Request& request) {
    // A hit returns whatever the key holds, whether Preload or PreloadAll put it there.
    if (const LoadedResource* cached = Touch(request)) {
        return *cached;
    }
    const Address& address = request.address;
    const LoadedResource loaded =
        Store(request,
              address.assetBundleName.empty() ? LoadShipped(address, true) : AssetBundleSystem::I()->LoadAll(address));
    if (loaded.Resources.empty()) {
        Logger::LogError(
            LogType::Resource,
            fmt::format("[ResourceSystem] - Failed to load asset '{}', the asset didn't exist in the project",
                        address.assetName));
    }
    return loaded;
}

// The request is taken by value because the routine outlives the call that started it, and the
// address reference must stay valid across the wait.
Routine ResourceSystem::StartLoadAsync(Request request, bool isAll, Callback<void(const LoadedResource&)> callback) {
    const Address& address = request.address;
    LoadedResource loaded;
    // Shipped and cached assets are served without suspending. For a bundle, Touch also marks the
    // key before the wait begins.
    if (address.assetBundleName.empty() || Touch(request)) {
        loaded = isAll ? PreloadAll(request) : Preload(request);
    } else {
        const std::int64_t startFrame = Time::Frame();
        // Both lambdas refer to locals of this routine, which stay alive while it waits for the
        // bundle system.
        const auto keepAll = [&](const Assets& assets) { loaded = Store(request, assets); };
        const auto keepOne = [&](const std::shared_ptr<Asset>& asset) { keepAll(AsList(asset)); };
        AssetBundleSystem& bundles = *AssetBundleSystem::I();
        Routine loading =
            isAll ? bundles.LoadAllAssetAsync(address, keepAll) : bundles.LoadAssetAsync(address, keepOne);
        co_await std::move(loading);
        if (!loaded.Resources.empty()) {
            Logger::Log(
                LogType::Resource,
                fmt::format("[ResourceSystem] - Loading AssetBundle '{0}' has done from frame {1} to frame {2}.",
                            address.assetName, startFrame, Time::Frame()));
        }
    }

    // Another load of the same key may have filled it meanwhile, also when this one failed.
    const auto cached = std::ranges::find(m_loadedResources, request.key, &LoadedResource::Key);
    // Copied out of the cache, so the callback may clear or refill the cache without changing its
    // argument.
    loaded = cached == m_loadedResources.end() ? LoadedResource() : *cached;
    if (cached == m_loadedResources.end()) {
        Logger::LogError(LogType::Resource, fmt::format("[ResourceSystem] - Failed to load asset '{}' from bundle '{}' "
                                                        "async, the asset didn't exist in the project.",
                                                        address.assetName, address.assetBundleName));
    }
    // A standard exception from the callback is printed and goes no further, so it does not leave
    // this routine.
    try {
        callback(loaded);
    } catch (const std::exception& error) {
        fmt::print("{}\n", error.what());
    }
}

}  // namespace Orvin::Resource
