#include "framework/resources/bundles/AssetBundleSystem.h"

#include "framework/extensions/ListExtensions.h"
#include "framework/resources/bundles/BundleLog.h"

namespace Orvin::AssetBundle {

REGISTER_TYPE(AssetBundleSystem, Component);

void AssetBundleSystem::Initialize(std::string variant, OnResult onCompleted) {
    LogBundle("[AssetBundleSystem] - Initialize with load type '{0}'", EnumName(m_assetBundleLoadType));
    StartRoutine(RunInitialization(std::move(variant), std::move(onCompleted)));
}

Routine AssetBundleSystem::DownloadCatalogs(RequestCatalogModel requestModel, OnResult onFinished) {
    return AssetBundleDownloadService::I()->DownloadCatalogs(std::move(requestModel), std::move(onFinished));
}

bool AssetBundleSystem::PrepareDownload(AssetBundlePackageType packageType) {
    return AssetBundleDownloadService::I()->PrepareDownload(packageType, {m_loadedVariant});
}

float AssetBundleSystem::FetchDownloadSize() const { return AssetBundleDownloadService::I()->FetchDownloadSize(); }

void AssetBundleSystem::Download(OnResult onComplete, OnProgress onProgress) {
    AssetBundleDownloadService& service = *AssetBundleDownloadService::I();
    if (service.IsDownloading()) {
        service.StartDownload(onComplete, onProgress);  // It refuses, and the running download is left as it is.
        return;
    }
    BlockFileOpening(true);
    const auto onEnded = [this, onComplete](bool isSuccess) {
        if (isSuccess) {
            m_loadedAssetVersion = AssetBundleConfig::SavedAssetVersion();
            onComplete(true);
        } else {
            Initialize({}, [onComplete](bool) { onComplete(false); });
        }
    };
    service.StartDownload({this, onEnded}, std::move(onProgress));
}

void AssetBundleSystem::StopDownload() { AssetBundleDownloadService::I()->StopDownload(); }

void AssetBundleSystem::ClearAssetBundleCaches(Action onComplete) { StartRoutine(RunClearing(std::move(onComplete))); }

void AssetBundleSystem::SetLocaleVariant(std::string variant) {
    if (std::exchange(m_loadedVariant, variant) != variant && m_assetLoader) {
        m_assetLoader->SetVariants({variant});
    }
}

std::shared_ptr<Asset> AssetBundleSystem::Load(const AssetAddress& address) {
    MarkAssetBundle(address.assetBundleName);
    return m_assetLoader ? m_assetLoader->LoadAsset(address) : nullptr;
}

Assets AssetBundleSystem::LoadAll(const AssetAddress& address) {
    MarkAssetBundle(address.assetBundleName);
    return m_assetLoader ? m_assetLoader->LoadAllAsset(address) : Assets();
}

Routine AssetBundleSystem::LoadAssetAsync(const AssetAddress& address, OnAssetLoaded onAssetLoaded) {
    if (!m_assetLoader) {
        onAssetLoaded(nullptr);
        return {};
    }
    MarkAssetBundle(address.assetBundleName);
    return m_assetLoader->LoadAssetAsync(address, std::move(onAssetLoaded));
}

Routine AssetBundleSystem::LoadAllAssetAsync(const AssetAddress& address, OnAssetsLoaded onAssetLoaded) {
    if (!m_assetLoader) {
        onAssetLoaded({});
        return {};
    }
    MarkAssetBundle(address.assetBundleName);
    return m_assetLoader->LoadAllAssetAsync(address, std::move(onAssetLoaded));
}

std::vector<std::string> AssetBundleSystem::GetAllAssetNames(const std::string& assetBundleName) {
    MarkAssetBundle(assetBundleName);
    return m_assetLoader ? m_assetLoader->GetAllAssetNames(assetBundleName) : std::vector<std::string>();
}

Hash128 AssetBundleSystem::GetAssetBundleHash(const std::string& assetBundleName) {
    return m_assetLoader ? m_assetLoader->GetAssetBundleHash(assetBundleName) : Hash128();
}

std::vector<std::string> AssetBundleSystem::GetDependencies(const std::string& assetBundleName) const {
    return m_assetBundleManifest ? m_assetBundleManifest->GetAllDependencies(assetBundleName)
                                 : std::vector<std::string>();
}

void AssetBundleSystem::UnloadAssetBundle(const std::string& assetBundleName) {
    if (m_assetLoader) {
        m_assetLoader->UnloadAssetBundle(assetBundleName);
    }
}

void AssetBundleSystem::UnloadAll() {
    if (m_assetLoader) {
        m_assetLoader->UnloadAllAssetBundles();
    }
}

void AssetBundleSystem::MarkAssetBundle(const std::string& assetBundleName) {
    ExtensionMethods::TryAdd(m_markedAssetBundles, assetBundleName);
}

void AssetBundleSystem::UnloadUnusedAssetBundles() {
    if (m_assetLoader) {
        m_assetLoader->SafeUnloadAssetBundles(m_markedAssetBundles);
    }
}

void AssetBundleSystem::OnCreate() {
    MonoSingleton::OnCreate();
    const std::string path = AssetBundleDef::GetStreamingAssetBundlesPath();
    if (auto manifest = AssetLoader::LoadManifest(path)) {
        SetAssetLoader(std::make_unique<AssetLoader>(path, std::move(manifest), std::nullopt));
    }
}

Routine AssetBundleSystem::RunInitialization(std::string variant, OnResult onCompleted) {
    std::string path = AssetBundleConfig::GetAssetBundleDownloadPath();
    LogBundle("[AssetBundleSystem] - The Local AssetBundle Path is {}", path);
    std::string version = AssetBundleConfig::SavedAssetVersion();
    std::optional<std::vector<std::string>> availableVariants = AssetBundleConfig::SavedAssetVariants();

    std::error_code ignored;
    const bool hasManifest = std::filesystem::is_regular_file(path + AssetBundleDef::GetPlatformName(), ignored);
    const bool lacksVariant = !variant.empty() && std::ranges::count(*availableVariants, variant) == 0;
    if (!hasManifest || version.empty() || lacksVariant) {
        path = AssetBundleDef::GetStreamingAssetBundlesPath();
        version.clear();
        availableVariants.reset();
        LogBundle("[AssetBundleSystem] - The Local AssetBundle Path Changed to {}", path);
    }
    m_loadedAssetVersion.clear();
    m_loadedVariant.clear();
    UnloadAll();
    BlockFileOpening(false);
    co_await NextFrame();

    LogBundle("[AssetBundleSystem] - Start Loading AssetBundleManifest at frame {0}", Time::Frame());
    const std::shared_ptr<BundleManifest> manifest = AssetLoader::LoadManifest(path);
    if (manifest) {
        LogBundle("[AssetBundleSystem] - Finish Loading AssetBundleManifest at frame {0}", Time::Frame());
        m_assetBundleManifest = manifest;
        m_loadedAssetVersion = version;
        m_loadedVariant = variant;
        SetAssetLoader(std::make_unique<AssetLoader>(path, manifest, availableVariants));
    } else {
        LogBundleError("[AssetBundleSystem] - Manifest Asset Loading Failed!");
    }
    onCompleted(manifest != nullptr);
}

Routine AssetBundleSystem::RunClearing(Action onComplete) {
    BlockFileOpening(true);
    AssetBundleDownloadService::I()->ClearDownloadCaches();
    co_await RunInitialization(m_loadedVariant, {});
    onComplete();
}

void AssetBundleSystem::SetAssetLoader(std::unique_ptr<IAssetLoader> loader) {
    UnloadAll();
    loader->SetVariants({m_loadedVariant});
    m_assetLoader = std::move(loader);
}

void AssetBundleSystem::BlockFileOpening(bool isBlocked) {
    if (m_assetLoader) {
        m_assetLoader->SetBlockFileOpening(isBlocked);
    }
}

}  // namespace Orvin::AssetBundle
