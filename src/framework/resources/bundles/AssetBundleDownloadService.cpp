#include "framework/resources/bundles/AssetBundleDownloadService.h"

#include <numeric>

#include "engine/system/Device.h"
#include "engine/system/WebRequest.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/resources/bundles/BundleLog.h"

namespace Orvin::AssetBundle {
namespace {

namespace fs = std::filesystem;

bool HasSameCrc(const AssetBundleCatalogs& catalogs, const AssetBundleCatalog& wanted) {
    const AssetBundleCatalog* held = catalogs.GetCatalog(wanted.AssetBundleName);
    return held && held->Crc == wanted.Crc;
}

/// Here a variant is whatever follows the first dot.
bool IsWantedVariant(const std::string& name, const std::vector<std::string>& variants) {
    const std::size_t dot = name.find('.');
    return dot == 0 || dot == std::string::npos || std::ranges::count(variants, name.substr(dot + 1)) > 0;
}

}  // namespace

REGISTER_TYPE(AssetBundleDownloadService, Component);

Routine AssetBundleDownloadService::DownloadCatalogs(RequestCatalogModel requestModel, OnResult onCatalogLoaded) {
    if (IsDownloading()) {
        LogBundleError(
            "[AssetBundleDownloadService] - AssetBundles are already downloading. Aborting initialization request");
        onCatalogLoaded(false);
        co_return;
    }
    AssetBundleConfig::ClearVersion();
    const std::string url =
        AssetBundleConfig::GetAssetBundleUrl(requestModel.Server, requestModel.Version, requestModel.LoadType);
    LogBundle("[AssetBundleDownloadService] - AssetBundle Download URL: {}", url);
    Reset();
    LogBundle("[AssetBundleDownloadService] - Start downloading AssetBundle Catalog at frame {0}", Time::Frame());

    std::error_code ignored;
    fs::create_directories(m_downloadPath, ignored);
    // Shipped bundles stream from the assets folder.
    const std::shared_ptr<WebRequest> request =
        WebRequest::Send({.Url = url + AssetBundleDef::CATALOG_FILE_NAME, .MayReadFiles = true});
    co_await request;
    if (!request->Succeeded()) {
        LogBundleError("[AssetBundleDownloadService] - AssetBundle Catalog download failed with error: {}",
                       request->Error());
        onCatalogLoaded(false);
        co_return;
    }

    LogBundle("[AssetBundleDownloadService] - Finish downloading AssetBundle Catalog at frame {0}", Time::Frame());
    const bool isTaken = TakeCatalog(requestModel.LoadType, request->Body());
    if (isTaken) {  // Only now, or a later download would save the old table's bundles under the new version.
        m_assetVersion = requestModel.Version;
        m_downloadURL = url;
    }
    onCatalogLoaded(isTaken);
}

bool AssetBundleDownloadService::PrepareDownload(AssetBundlePackageType packageType,
                                                 std::vector<std::string> variants) {
    if (IsDownloading()) {
        return false;
    }
    m_variants = std::move(variants);
    m_requests.clear();
    const std::optional<AssetBundleCatalogs>& source = m_remoteCatalogs ? m_remoteCatalogs : m_streamingCatalogs;
    if (!source) {
        return false;
    }

    for (const AssetBundleCatalog& catalog : *source) {
        if (catalog.PackageType <= packageType && IsWantedVariant(catalog.AssetBundleName, m_variants) &&
            !HasSameCrc(m_localCatalogs, catalog)) {
            const bool isShipped = m_streamingCatalogs && HasSameCrc(*m_streamingCatalogs, catalog);
            m_requests.push_back({catalog.AssetBundleName, catalog,
                                  isShipped ? AssetBundleLoadType::Streaming : AssetBundleLoadType::Network});
        }
    }
    m_requests.push_back({AssetBundleDef::GetPlatformName()});
    std::ranges::stable_sort(m_requests, std::greater(), &RequestSet::FileSize);
    return true;
}

float AssetBundleDownloadService::FetchDownloadSize() const {
    return std::accumulate(m_requests.begin(), m_requests.end(), 0.f,
                           [](float sum, const RequestSet& request) { return sum + request.FileSize(); });
}

void AssetBundleDownloadService::StartDownload(OnResult onComplete, OnProgress onProgress) {
    if (IsDownloading()) {
        LogBundleError("[AssetBundleDownloadService] - DownloadService either not initialized or already downloading");
        onComplete(false);
    } else if (m_requests.empty()) {
        onComplete(true);
    } else {
        m_isDownloading = true;
        m_downloadRoutine = StartRoutine(ProcessDownload(std::move(onComplete), std::move(onProgress)));
        if (!m_isDownloading) {  // It was stopped from its first progress call.
            m_downloadRoutine.Stop();
        }
    }
}

void AssetBundleDownloadService::StopDownload() {
    m_requests.clear();
    m_downloadRoutine.Stop();
    m_isDownloading = false;
}

void AssetBundleDownloadService::ClearDownloadCaches() {
    StopDownload();
    RunLogged(this, [this] {
        fs::remove_all(m_downloadPath);
        BundleCache::Clear();
    });
    m_localCatalogs.Clear();
    UpdateCatalogFile();
    AssetBundleConfig::ClearVersion();
}

void AssetBundleDownloadService::OnCreate() {
    MonoSingleton::OnCreate();
    m_maxDownloadRequest = std::clamp(Device::Current().ProcessorCount(), AssetBundleConfig::MIN_DOWNLOAD_REQUEST,
                                      AssetBundleConfig::MAX_DOWNLOAD_REQUEST);
    m_downloadPath = AssetBundleConfig::GetAssetBundleDownloadPath();
    try {
        m_localCatalogs.Load(Files::Read(m_downloadPath + AssetBundleDef::CATALOG_FILE_NAME).value_or(""));
    } catch (const std::invalid_argument& error) {
        LogBundleError("[AssetBundleDownloadService] - The local AssetBundle Catalog is damaged: {}", error.what());
    }
}

void AssetBundleDownloadService::OnDestroy() {
    MonoSingleton::OnDestroy();
    StopDownload();
}

std::string AssetBundleDownloadService::GetDownloadURL(AssetBundleLoadType loadType) const {
    return loadType == AssetBundleLoadType::Streaming ? AssetBundleConfig::GetStreamingURL() : m_downloadURL;
}

bool AssetBundleDownloadService::TakeCatalog(AssetBundleLoadType loadType, std::string_view text) {
    AssetBundleCatalogs catalogs;
    try {
        catalogs.Load(text);
    } catch (const std::invalid_argument& error) {
        LogBundleError("[AssetBundleDownloadService] - AssetBundle Catalog download failed with error: {}",
                       error.what());
        return false;
    }
    if (loadType == AssetBundleLoadType::Network) {
        RemoveUnusedLocalCatalogs(catalogs);
    }
    (loadType == AssetBundleLoadType::Streaming ? m_streamingCatalogs : m_remoteCatalogs) = std::move(catalogs);
    return true;
}

void AssetBundleDownloadService::RemoveUnusedLocalCatalogs(const AssetBundleCatalogs& remoteCatalogs) {
    for (const std::string& name : m_localCatalogs.GetAllAssetBundleNames()) {
        if (std::error_code ignored; !remoteCatalogs.Contains(name)) {
            m_localCatalogs.RemoveCatalog(name);
            fs::remove(m_downloadPath + name, ignored);
        }
    }
    UpdateCatalogFile();
}

bool AssetBundleDownloadService::UpdateCatalogFile() const {
    try {
        Files::Replace(m_downloadPath + AssetBundleDef::CATALOG_FILE_NAME, m_localCatalogs.GetText());
        return true;
    } catch (const std::system_error&) {
        LogBundleError("[AssetBundleDownloadService] - Failed to Save AssetBundle Catalog");
        return false;
    }
}

Routine AssetBundleDownloadService::ProcessDownload(OnResult onComplete, OnProgress onProgress) {
    LogBundle("[AssetBundleDownloadService] - Start download AssetBundle at frame {0}", Time::Frame());
    DownloadProgress progress(static_cast<int>(m_requests.size()), FetchDownloadSize());
    while (!m_requests.empty()) {
        if (!ProcessRequest(m_requests, progress)) {
            StopDownload();
            onComplete(false);
            co_return;
        }
        RunLogged(this, [&] { onProgress(progress); });
        co_await NextFrame();
    }

    UpdateCatalogFile();
    AssetBundleConfig::SaveVersion(m_assetVersion, m_variants);
    LogBundle("[AssetBundleDownloadService] - Finish download AssetBundle at frame {0}", Time::Frame());
    Reset();
    onComplete(true);
}

bool AssetBundleDownloadService::ProcessRequest(std::vector<RequestSet>& requests, DownloadProgress& progress) {
    progress.ProgressAssetSize = 0;
    for (int i = 0; i < std::min<int>(requests.size(), m_maxDownloadRequest);) {
        RequestSet& set = requests[i];
        if (!set.Request) {
            if (!Files::IsSafeRelativePath(set.AssetBundleName)) {
                LogBundleError("[AssetBundleDownloadService] - \"{}\" is no name for a bundle", set.AssetBundleName);
                return false;
            }
            set.Request = std::make_unique<BundleDownload>(GetDownloadURL(set.LoadType) + set.AssetBundleName,
                                                           set.AssetBundleName, set.Hash(),
                                                           set.Catalog ? std::optional(set.Crc()) : std::nullopt);
            LogBundle("[AssetBundleDownloadService] - Start downloading file '{0}' at frame {1}", set.AssetBundleName,
                      Time::Frame());
            ++i;
        } else if (!set.Request->IsDone()) {
            progress.ProgressAssetSize += set.FileSize() * set.Request->Progress();
            ++i;
        } else if (Finish(set)) {
            progress.OnFinish(set.FileSize());
            requests.erase(requests.begin() + i);  // The next one moves up, and is looked at in this same pass.
        } else {
            return false;
        }
    }
    return true;
}

bool AssetBundleDownloadService::Finish(const RequestSet& request) {
    const std::string& name = request.AssetBundleName;
    std::string error = request.Request->Error();
    if (error.empty() && !SaveAssetBundleFile(name, request.Hash())) {
        error = "asset save failed";
    }
    if (!error.empty()) {
        Logger::LogError(
            fmt::format("[AssetBundleDownloadService] - Download failed for file {} with error: {}", name, error));
        return false;
    }
    if (request.Catalog) {
        m_localCatalogs.SetCatalog(*request.Catalog);
        UpdateCatalogFile();
    }
    LogBundle("[AssetBundleDownloadService] - Finish downloading file '{0}' at frame {1}", name, Time::Frame());
    return true;
}

bool AssetBundleDownloadService::SaveAssetBundleFile(const std::string& name, const Hash128& hash) const {
    const Path destination = m_downloadPath + name;
    try {
        const Path source = BundleCache::FileOf(name, hash);
        if (fs::is_directory(destination)) {
            fs::remove_all(destination);
        }
        fs::create_directories(destination.parent_path());
        fs::rename(source, destination);
        BundleCache::Remove(name, hash);
        return true;
    } catch (const std::exception&) {
        LogBundleError("[AssetBundleDownloadService] - Failed to Save AssetBundle at Path: {}", destination.string());
        return false;
    }
}

std::vector<std::string> AssetBundleDownloadService::GetLocalNotExistBundleNames(
    const std::vector<std::string>& names) const {
    std::vector<std::string> missing;
    for (const std::string& name : names) {
        if (!m_localCatalogs.Contains(name)) {
            ExtensionMethods::TryAdd(missing, name);
        }
    }
    return missing;
}

}  // namespace Orvin::AssetBundle
