#pragma once

#include <deque>

#include "engine/assets/bundles/Bundle.h"
#include "engine/assets/bundles/BundleManifest.h"
#include "framework/async/AsyncResult.h"

namespace Orvin::AssetBundle {

/// Opens the bundles of one folder, each with all that it depends on, and keeps them open until they are unloaded.
/// Bundles are named without their variant.
class AssetBundleLoader : public Object {
public:
    using BundleResult = Utilities::SyncableValueResult<std::shared_ptr<Bundle>>;
    /// Gives a bundle's name with the chosen variant, or an empty text to leave it as it is.
    using VariantSelector = Callback<std::string(const std::string&)>;

    AssetBundleLoader(std::string loadingPath, std::shared_ptr<BundleManifest> manifest,
                      VariantSelector variantSelector);

    /// While it is set no file is opened; bundles that are open are still given.
    bool BlockFileOpening = false;

    /// Null for an unknown name, and when it or a dependency does not open.
    std::shared_ptr<Bundle> Load(const std::string& assetBundleName);
    /// The outcome, a failure too, is remembered until the bundle is unloaded.
    BundleResult LoadAsync(const std::string& assetBundleName);

    /// Finishes every pending load first. Assets that were taken from the bundle stay valid.
    void Unload(const std::string& assetBundleName);
    void UnloadAll();
    /// Closes every bundle but these and their dependencies.
    void SafeUnload(const std::vector<std::string>& stayAssetBundleNames);

    /// Here a variant is whatever follows the last dot.
    static std::string GetAssetBundleNameWithoutVariant(const std::string& name) {
        return name.substr(0, name.rfind('.'));
    }
    std::string GetAssetBundleNameWithVariant(const std::string& name) const;

private:
    class AssetBundleLoadResult;
    using Opens = std::vector<std::shared_ptr<BundleOpenRequest>>;

    struct AssetBundleEntry : Object {
        std::string AssetBundleName;
        std::optional<std::string> AssetBundleNameWithVariant;  ///< Chosen on first use, forgotten on unloading.
        std::shared_ptr<Bundle> AssetBundle;
        std::shared_ptr<BundleOpenRequest> CreateRequest;
        std::shared_ptr<AssetBundleLoadResult> LoadingRequest;
        bool IsShaderReassigned = false;
        std::vector<std::string> referencedAssetBundles;

        bool operator==(const AssetBundleEntry& other) const { return AssetBundleName == other.AssetBundleName; }
    };
    /// Each caller builds its own, because a callback may start another load while one is walked.
    using EntrySet = std::vector<AssetBundleEntry*>;

    AssetBundleEntry* GetEntry(const std::string& name);
    AssetBundleEntry* GetKnownEntry(const std::string& name);
    const std::string& FixVariant(AssetBundleEntry& entry) const;
    /// Adds the entry and then, depth first, what it depends on.
    void Collect(AssetBundleEntry& entry, EntrySet& set);
    /// Its dependencies, and last the entry itself.
    EntrySet GetOpeningOrder(AssetBundleEntry& entry);

    bool MayOpenFiles() const;
    std::shared_ptr<Bundle> LoadInternal(AssetBundleEntry& entry);
    bool LoadAsyncInternal(AssetBundleEntry& entry, Opens& opens);
    static void OnOpened(AssetBundleEntry& entry, std::shared_ptr<Bundle> bundle);
    static void Settle(AssetBundleEntry& entry);
    static void Close(AssetBundleEntry& entry);

    std::string m_loadingPath;
    std::shared_ptr<BundleManifest> m_manifest;
    VariantSelector m_variantSelector;
    std::deque<AssetBundleEntry> m_entries;
};

}  // namespace Orvin::AssetBundle
