#pragma once

#include <map>

#include "framework/resources/bundles/AssetBundleLoader.h"

namespace Orvin::AssetBundle {

using Assets = Bundle::Assets;
using OnAssetLoaded = Callback<void(const std::shared_ptr<Asset>&)>;
using OnAssetsLoaded = Callback<void(const Assets&)>;

/// Which asset is wanted from which bundle. The bundle is named without its variant.
struct AssetAddress {
    std::string assetBundleName;
    std::string assetName;
    const std::type_info* type = &typeid(Asset);
};

/// Takes assets out of bundles. A failure is logged and gives none.
class IAssetLoader {
public:
    virtual ~IAssetLoader() = default;

    virtual bool BlockFileOpening() const = 0;
    virtual void SetBlockFileOpening(bool isBlocked) = 0;
    /// Chooses the variants, and closes the bundles whose variant changes. False, and no change, when one of them is
    /// not available.
    virtual bool SetVariants(const std::vector<std::string>& variants) = 0;

    virtual std::shared_ptr<Asset> LoadAsset(const AssetAddress& address) = 0;
    /// The asset with its sub-assets.
    virtual Assets LoadAllAsset(const AssetAddress& address) = 0;
    /// Routines for the caller to run; each calls back exactly once.
    virtual Routine LoadAssetAsync(AssetAddress address, OnAssetLoaded onAssetLoaded) = 0;
    virtual Routine LoadAllAssetAsync(AssetAddress address, OnAssetsLoaded onAssetLoaded) = 0;

    virtual Hash128 GetAssetBundleHash(const std::string& assetBundleName) = 0;
    /// Without folders and endings.
    virtual std::vector<std::string> GetAllAssetNames(const std::string& assetBundleName) = 0;

    virtual void UnloadAssetBundle(const std::string& assetBundleName) = 0;
    virtual void UnloadAllAssetBundles() = 0;
    virtual void SafeUnloadAssetBundles(const std::vector<std::string>& stayAssetBundleNames) = 0;
};

/// The asset loader for one folder. A bundle with no chosen variant gets the first that the manifest lists.
class AssetLoader : public IAssetLoader, public Object {
public:
    /// Without `availableVariants`, any variant may be chosen.
    AssetLoader(std::string loadingPath, std::shared_ptr<BundleManifest> manifest,
                std::optional<std::vector<std::string>> availableVariants);

    /// The manifest in that folder, or none.
    static std::shared_ptr<BundleManifest> LoadManifest(const std::string& path);

    bool BlockFileOpening() const override { return m_assetBundleLoader.BlockFileOpening; }
    void SetBlockFileOpening(bool isBlocked) override { m_assetBundleLoader.BlockFileOpening = isBlocked; }
    bool SetVariants(const std::vector<std::string>& variants) override;

    std::shared_ptr<Asset> LoadAsset(const AssetAddress& address) override;
    Assets LoadAllAsset(const AssetAddress& address) override;
    Routine LoadAssetAsync(AssetAddress address, OnAssetLoaded onAssetLoaded) override;
    Routine LoadAllAssetAsync(AssetAddress address, OnAssetsLoaded onAssetLoaded) override;

    Hash128 GetAssetBundleHash(const std::string& assetBundleName) override;
    std::vector<std::string> GetAllAssetNames(const std::string& assetBundleName) override;

    void UnloadAssetBundle(const std::string& assetBundleName) override { m_assetBundleLoader.Unload(assetBundleName); }
    void UnloadAllAssetBundles() override { m_assetBundleLoader.UnloadAll(); }
    void SafeUnloadAssetBundles(const std::vector<std::string>& stayAssetBundleNames) override {
        m_assetBundleLoader.SafeUnload(stayAssetBundleNames);
    }

private:
    std::string RemapVariantName(const std::string& assetBundleName);

    std::shared_ptr<BundleManifest> m_assetBundleManifest;
    AssetBundleLoader m_assetBundleLoader;
    std::optional<std::vector<std::string>> m_availableVariants;
    std::optional<std::map<std::string, std::string>> m_assetBundleVariantMap;  ///< From a name to that of its variant.
};

}  // namespace Orvin::AssetBundle
