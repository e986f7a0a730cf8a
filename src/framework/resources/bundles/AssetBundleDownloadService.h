#pragma once

#include "engine/assets/bundles/BundleDownload.h"
#include "framework/resources/bundles/AssetBundleCatalogs.h"
#include "framework/resources/bundles/AssetBundleConfig.h"
#include "framework/resources/bundles/DownloadProgress.h"
#include "framework/singletons/MonoSingleton.h"

namespace Orvin::AssetBundle {

struct RequestCatalogModel {
    std::string Server;
    std::string Version;
    AssetBundleLoadType LoadType = AssetBundleLoadType::Network;
};

/// One bundle to fetch.
struct RequestSet {
    std::string AssetBundleName;
    std::optional<AssetBundleCatalog> Catalog;  ///< None for the manifest.
    AssetBundleLoadType LoadType = AssetBundleLoadType::Network;
    std::unique_ptr<BundleDownload> Request;  ///< None until it is started.

    Hash128 Hash() const { return Catalog ? Catalog->Hash : Hash128::AllBitsSet(); }
    std::uint32_t Crc() const { return Catalog ? Catalog->Crc : 0; }
    float FileSize() const { return Catalog ? Catalog->FileSize : 0; }
};

/// Brings the bundles of one content version onto the device, several at a time and the largest first.
///
/// Ask for the streaming catalog, then for the server's, then prepare and start. Each finished bundle is recorded at
/// once, so an interrupted download goes on where it stopped.
class AssetBundleDownloadService : public MonoSingleton<AssetBundleDownloadService> {
public:
    /// Fetches one catalog. From here on no version counts as downloaded, and a server's catalog deletes the bundles
    /// that it does not list. One that does not parse changes nothing.
    Routine DownloadCatalogs(RequestCatalogModel requestModel, OnResult onCatalogLoaded);
    /// Lists what is missing up to that stage, and the manifest. False without a catalog, and during a download.
    bool PrepareDownload(AssetBundlePackageType packageType, std::vector<std::string> variants);
    float FetchDownloadSize() const;
    void StartDownload(OnResult onComplete, OnProgress onProgress);
    bool IsDownloading() const { return m_isDownloading; }
    /// Without a callback.
    void StopDownload();
    /// Stops, and removes every downloaded file and record.
    void ClearDownloadCaches();

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    std::string GetDownloadURL(AssetBundleLoadType loadType) const;
    bool TakeCatalog(AssetBundleLoadType loadType, std::string_view text);
    void RemoveUnusedLocalCatalogs(const AssetBundleCatalogs& remoteCatalogs);
    bool UpdateCatalogFile() const;
    Routine ProcessDownload(OnResult onComplete, OnProgress onProgress);
    bool ProcessRequest(std::vector<RequestSet>& requests, DownloadProgress& progress);
    bool Finish(const RequestSet& request);
    bool SaveAssetBundleFile(const std::string& name, const Hash128& hash) const;
    std::vector<std::string> GetLocalNotExistBundleNames(const std::vector<std::string>& names) const;
    void Reset() { StopDownload(); }

    int m_maxDownloadRequest = AssetBundleConfig::MIN_DOWNLOAD_REQUEST;
    std::string m_assetVersion;
    std::vector<std::string> m_variants;
    std::string m_downloadURL;
    std::string m_downloadPath;
    RoutineHandle m_downloadRoutine;
    bool m_isDownloading = false;  ///< Also during the routine's first step, before there is a handle.
    AssetBundleCatalogs m_localCatalogs;
    std::optional<AssetBundleCatalogs> m_streamingCatalogs;
    std::optional<AssetBundleCatalogs> m_remoteCatalogs;
    std::vector<RequestSet> m_requests;
};

}  // namespace Orvin::AssetBundle
