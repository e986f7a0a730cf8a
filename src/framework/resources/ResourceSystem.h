#pragma once

#include <set>

#include "framework/resources/bundles/AssetLoader.h"
#include "framework/singletons/MonoSingleton.h"

namespace Orvin::Resource {

/// A cache of assets from bundles or, for an empty bundle name, from the shipped resources.
///
/// `T` is an asset's class; or `SceneObject` or a component's class, which gives that part of a template's prototype.
/// An asset's key names its class, or "prefab" for those of a template, so the two kinds of load share an entry.
/// To free memory: reset the references, load or mark what is still needed, then `Clear(false)`.
class ResourceSystem : public MonoSingleton<ResourceSystem> {
public:
    template <class T>
    using List = std::vector<std::shared_ptr<T>>;

    template <class T>
    std::shared_ptr<T> Load(const std::string& assetName) {
        return Load<T>({}, assetName);
    }
    template <class T>
    std::shared_ptr<T> Load(const std::string& assetBundleName, const std::string& assetName) {
        return SafeCast<T>(Preload(RequestOf<T>(assetBundleName, assetName)).Resource());
    }

    /// An asset with its sub-assets, or all under a resource path. Empty when there are none.
    template <class T>
    List<T> LoadAll(const std::string& assetName) {
        return LoadAll<T>({}, assetName);
    }
    template <class T>
    List<T> LoadAll(const std::string& assetBundleName, const std::string& assetName) {
        return SafeCast<T>(PreloadAll(RequestOf<T>(assetBundleName, assetName)).Resources);
    }

    /// These call back exactly once, with none after a failure.
    template <class T>
    void LoadAsync(const std::string& assetName, Callback<void(std::shared_ptr<T>)> callback) {
        LoadAsync<T>({}, assetName, std::move(callback));
    }
    template <class T>
    void LoadAsync(const std::string& assetBundleName, const std::string& assetName,
                   Callback<void(std::shared_ptr<T>)> callback) {
        StartRoutine(
            StartLoadAsync(RequestOf<T>(assetBundleName, assetName), false,
                           [callback](const LoadedResource& loaded) { callback(SafeCast<T>(loaded.Resource())); }));
    }
    /// Unlike the other loads, this one asks the bundle or the resources for `T` itself, even for a component's
    /// class, which no bundle holds as an asset; it finds a template's parts only where another load cached them.
    template <class T>
    void LoadAllAsync(const std::string& assetName, Callback<void(List<T>)> callback) {
        LoadAllAsync<T>({}, assetName, std::move(callback));
    }
    template <class T>
    void LoadAllAsync(const std::string& assetBundleName, const std::string& assetName,
                      Callback<void(List<T>)> callback) {
        StartRoutine(
            StartLoadAsync(RequestOf<T>(assetBundleName, assetName, typeid(T)), true,
                           [callback](const LoadedResource& loaded) { callback(SafeCast<T>(loaded.Resources)); }));
    }

    /// The bundles of the cached assets, each followed by its dependencies.
    std::vector<std::string> LoadedAssetBundles() const;
    /// Marks the bundle, and every cached asset whose key begins with that text.
    void MarkAssetBundle(const std::string& assetBundleName);
    /// Drops the assets that are not marked, or all of them, and closes the bundles that are not marked.
    void Clear(bool clearAll);
    void ResetAssetCacheReferences();

private:
    using Address = AssetBundle::AssetAddress;

    struct LoadedResource {
        std::string Key;
        std::string AssetBundleName;
        AssetBundle::Assets Resources;

        /// None unless there is exactly one.
        std::shared_ptr<Asset> Resource() const { return Resources.size() == 1 ? Resources.front() : nullptr; }
    };

    /// What to load, and the key of the cache that it goes under.
    struct Request {
        Address address;
        std::string key;
    };

    /// `Component` itself is no part of a template.
    template <class T>
    static constexpr bool IsPrefab = std::same_as<T, SceneObject> ||
                                     (std::derived_from<T, Component> && !std::same_as<T, Component>);

    /// Loads a template for its parts, unless told what to load.
    template <class T>
    static Request RequestOf(const std::string& assetBundleName, const std::string& assetName,
                             const std::type_info& loaded = IsPrefab<T> ? typeid(Template) : typeid(T)) {
        return {{assetBundleName, assetName, &loaded}, GetCacheKey(assetBundleName, assetName, GetAssetType<T>())};
    }
    template <class T>
    static std::string GetAssetType() {
        return IsPrefab<T> ? "prefab" : ShortTypeName(typeid(T));
    }

    template <class T>
    static std::shared_ptr<T> SafeCast(const std::shared_ptr<Asset>& asset) {
        if constexpr (IsPrefab<T>) {
            const auto* source = dynamic_cast<const Template*>(asset.get());
            T* part = nullptr;
            if constexpr (std::same_as<T, SceneObject>) {
                part = source ? &source->Prototype() : nullptr;
            } else {
                part = source ? source->Prototype().GetComponent<T>() : nullptr;
            }
            return part ? std::shared_ptr<T>(asset, part) : nullptr;
        } else {
            return std::dynamic_pointer_cast<T>(asset);
        }
    }

    template <class T>
    static List<T> SafeCast(const AssetBundle::Assets& assets) {
        List<T> cast;
        for (const std::shared_ptr<Asset>& asset : assets) {
            if (auto part = SafeCast<T>(asset)) {
                cast.push_back(std::move(part));
            }
        }
        return cast;
    }

    static std::string GetCacheKey(const std::string& assetBundleName, const std::string& assetName,
                                   const std::string& assetType);
    /// Marks the key, and gives its entry if it is cached.
    const LoadedResource* Touch(const Request& request);
    /// Caches the assets unless there are none.
    LoadedResource Store(const Request& request, AssetBundle::Assets assets);
    LoadedResource Preload(const Request& request);
    LoadedResource PreloadAll(const Request& request);
    Routine StartLoadAsync(Request request, bool isAll, Callback<void(const LoadedResource&)> callback);

    std::vector<LoadedResource> m_loadedResources;  ///< In order of loading.
    std::set<std::string> m_markedCacheKeys;
};

}  // namespace Orvin::Resource
