#pragma once

#include "framework/resources/bundles/AssetBundleDownloadService.h"
#include "framework/resources/bundles/AssetLoader.h"

namespace Orvin::AssetBundle {

/// The front of the bundle layer. It uses the download folder when that holds a complete version, and otherwise
/// the bundles that ship with the program.
///
/// To update: `Initialize`, `DownloadCatalogs` for the streaming folder and then for the server, `PrepareDownload`,
/// `Download`, and `Initialize` again. No file opens between the last two. An empty text is no variant and no version.
class AssetBundleSystem : public MonoSingleton<AssetBundleSystem> {
public:
    AssetBundleLoadType LoadType() const { return m_assetBundleLoadType; }
    /// Empty for the shipped bundles.
    const std::string& LoadedAssetVersion() const { return m_loadedAssetVersion; }
    const std::string& LoadedVariant() const { return m_loadedVariant; }

    void Initialize(std::string variant, OnResult onCompleted = {});
    Routine DownloadCatalogs(RequestCatalogModel requestModel, OnResult onFinished);
    bool PrepareDownload(AssetBundlePackageType packageType);
    float FetchDownloadSize() const;
    /// After a failure the system goes back to the shipped bundles before it calls back.
    void Download(OnResult onComplete, OnProgress onProgress);
    void StopDownload();
    void ClearAssetBundleCaches(Action onComplete = {});
    void SetLocaleVariant(std::string variant);

    // Each load marks its bundle as in use. Until a manifest is found they give nothing.
    std::shared_ptr<Asset> Load(const AssetAddress& address);
    Assets LoadAll(const AssetAddress& address);
    Routine LoadAssetAsync(const AssetAddress& address, OnAssetLoaded onAssetLoaded);
    Routine LoadAllAssetAsync(const AssetAddress& address, OnAssetsLoaded onAssetLoaded);
    std::vector<std::string> GetAllAssetNames(const std::string& assetBundleName);

    template <class T>
    std::shared_ptr<T> Load(const std::string& assetBundleName, const std::string& assetName) {
        return std::static_pointer_cast<T>(Load({assetBundleName, assetName, &typeid(T)}));
    }
    template <class T>
    std::vector<std::shared_ptr<T>> LoadAll(const std::string& assetBundleName, const std::string& assetName) {
        return CastAll<T>(LoadAll({assetBundleName, assetName, &typeid(T)}));
    }
    template <class T>
    Routine LoadAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                           Callback<void(std::shared_ptr<T>)> onAssetLoaded) {
        return LoadAssetAsync({assetBundleName, assetName, &typeid(T)},
                              [onAssetLoaded](const std::shared_ptr<Asset>& asset) {
                                  onAssetLoaded(std::static_pointer_cast<T>(asset));
                              });
    }
    template <class T>
    Routine LoadAllAssetAsync(const std::string& assetBundleName, const std::string& assetName,
                              Callback<void(std::vector<std::shared_ptr<T>>)> onAssetLoaded) {
        return LoadAllAssetAsync({assetBundleName, assetName, &typeid(T)},
                                 [onAssetLoaded](const Assets& assets) { onAssetLoaded(CastAll<T>(assets)); });
    }

    Hash128 GetAssetBundleHash(const std::string& assetBundleName);
    /// Direct or not. Empty until `Initialize` has succeeded.
    std::vector<std::string> GetDependencies(const std::string& assetBundleName) const;

    void UnloadAssetBundle(const std::string& assetBundleName);
    void UnloadAll();
    void MarkAssetBundle(const std::string& assetBundleName);
    void ResetAssetBundleReferences() { m_markedAssetBundles.clear(); }
    /// Closes every bundle that is neither marked nor needed by a marked one.
    void UnloadUnusedAssetBundles();

protected:
    void OnCreate() override;

private:
    template <class T>
    static std::vector<std::shared_ptr<T>> CastAll(const Assets& assets) {
        std::vector<std::shared_ptr<T>> cast;
        for (const std::shared_ptr<Asset>& asset : assets) {
            cast.push_back(std::static_pointer_cast<T>(asset));
        }
        return cast;
    }

    Routine RunInitialization(std::string variant, OnResult onCompleted);
    Routine RunClearing(Action onComplete);
    void SetAssetLoader(std::unique_ptr<IAssetLoader> loader);
    void BlockFileOpening(bool isBlocked);

    AssetBundleLoadType m_assetBundleLoadType = AssetBundleDef::GetAssetBundleLoadType();
    std::unique_ptr<IAssetLoader> m_assetLoader;
    std::shared_ptr<BundleManifest> m_assetBundleManifest;
    std::vector<std::string> m_markedAssetBundles;
    std::string m_loadedAssetVersion;
    std::string m_loadedVariant;
};

}  // namespace Orvin::AssetBundle
