#pragma once

#include "framework/Orvin.h"

namespace Orvin::AssetBundle {

enum class AssetBundleLoadType {
    Simulate,   ///< As `Network`, but its catalog prunes nothing.
    Streaming,  ///< The bundles that ship with the program.
    Network,
};
REFLECT_ENUM(AssetBundleLoadType, Simulate, Streaming, Network)

/// The fixed names and places. Folders and addresses end with "/".
namespace AssetBundleDef {

inline constexpr const char* CATALOG_FILE_NAME = "catalog.txt";

/// The load type is fixed, so setting it changes nothing.
inline AssetBundleLoadType GetAssetBundleLoadType() { return AssetBundleLoadType::Network; }
inline void SetAssetBundleLoadType(AssetBundleLoadType) {}
/// Names the platform's folder on the server and its manifest bundle. Empty in an editor.
std::string GetPlatformName();
std::string GetStreamingAssetBundlesPath();

}  // namespace AssetBundleDef

/// What the last complete download was.
struct AssetBundleSettingSet {
    std::string AssetBundleVersion;
    std::vector<std::string> AssetBundleVariants;
    std::string ApplicationVersion;
    bool AnyAssetBundleDownloaded = false;

    static void Reflect(TypeBuilder<AssetBundleSettingSet>& type);
};

/// Keeps that record in the preferences, and puts addresses together.
namespace AssetBundleConfig {

inline constexpr int MIN_DOWNLOAD_REQUEST = 2;
inline constexpr int MAX_DOWNLOAD_REQUEST = 10;
inline constexpr const char* SETTING_KEY = "AssetBundle.Setting";

/// Empty when it was another version of the program that made the download.
std::string SavedAssetVersion();
std::vector<std::string> SavedAssetVariants();
bool AnyAssetBundleDownloaded();
void SaveVersion(std::string version, std::vector<std::string> variants);
void ClearVersion();
/// The record in memory stays, and the next save writes it again.
void ClearAssetBundlePreference();

/// `server` brings its own trailing "/". Empty without a server or a version, unless it is `Streaming`.
std::string GetAssetBundleUrl(const std::string& server, const std::string& version, AssetBundleLoadType loadType);
std::string GetStreamingURL();
std::string GetAssetBundleDownloadPath();

}  // namespace AssetBundleConfig
}  // namespace Orvin::AssetBundle
