/*
 * Keeps the record of the downloaded bundle version in the preferences, as JSON, and builds the
 * paths and URLs under which bundles are found. The record is read when Saved is constructed;
 * after that the functions work on the copy in memory, and those that change it write it back with
 * SaveSetting.
 */
#include "framework/resources/bundles/AssetBundleConfig.h"

#include "engine/system/Device.h"
#include "engine/system/Preferences.h"
#include "framework/storage/DirectoryHelper.h"

namespace Orvin::AssetBundle {
namespace {

struct Saved {
    Saved() {
        try {
            // Assigned only when both parsing and conversion succeed, so after a runtime error
            // m_setting keeps its default values.
            m_setting =
                FromJson<AssetBundleSettingSet>(Json::Parse(Preferences::GetString(AssetBundleConfig::SETTING_KEY)));
        } catch (const std::runtime_error&) {
            // With no readable record, nothing counts as downloaded.
        }
    }

    void SaveSetting() const { Preferences::SetString(AssetBundleConfig::SETTING_KEY, ToJson(m_setting).Dump()); }

    std::string m_applicationVerison = Device::ApplicationVersion();
    AssetBundleSettingSet m_setting;
};

Saved& GetSaved() { return Runtime::Service<Saved>(); }

}  // namespace

// The name becomes a folder in the download URL, so it has to agree with the folders on the
// server. A platform that is not listed gives an empty name.
std::string AssetBundleDef::GetPlatformName() {
    switch (Device::Current().Platform()) {
        case RuntimePlatform::Android:
            return "Android";
        case RuntimePlatform::IPhone:
            return "iOS";
        case RuntimePlatform::MacOS:
            return "StandaloneOSX";
        case RuntimePlatform::Windows:
            return "StandaloneWindows";
        case RuntimePlatform::Linux:
            return "StandaloneLinux";
        default:
            return {};
    }
}

std::string AssetBundleDef::GetStreamingAssetBundlesPath() {
    // The path ends in a slash because bundle names are appended to it directly.
    return Resources::FindFile("AssetBundles").value_or(Files::AssetsFolder() / "AssetBundles").string() + "/";
}

void AssetBundleSettingSet::Reflect(TypeBuilder<AssetBundleSettingSet>& type) {
    type.Field("AssetBundleVersion", &AssetBundleSettingSet::AssetBundleVersion)
        .Field("AssetBundleVariants", &AssetBundleSettingSet::AssetBundleVariants)
        .Field("ApplicationVersion", &AssetBundleSettingSet::ApplicationVersion)
        .Field("AnyAssetBundleDownloaded", &AssetBundleSettingSet::AnyAssetBundleDownloaded);
}

namespace AssetBundleConfig {

std::string SavedAssetVersion() {
    const Saved& saved = GetSaved();
    // The saved version counts only for the application version that wrote it: a record from 1.0
    // reads as empty under 1.1. The variants and the download flag are returned without this
    // check.
    return saved.m_setting.ApplicationVersion == saved.m_applicationVerison ? saved.m_setting.AssetBundleVersion : "";
}

std::vector<std::string> SavedAssetVariants() { return GetSaved().m_setting.AssetBundleVariants; }

bool AnyAssetBundleDownloaded() { return GetSaved().m_setting.AnyAssetBundleDownloaded; }

void SaveVersion(std::string version, std::vector<std::string> variants) {
    // Stamps the record with the running application's version, which SavedAssetVersion compares
    // later, and sets the flag that some bundle has been downloaded.
    GetSaved().m_setting = {std::move(version), std::move(variants), GetSaved().m_applicationVerison, true};
    GetSaved().SaveSetting();
}

// Only the version is emptied; the variants and the download flag stay in the record.
void ClearVersion() {
    GetSaved().m_setting.AssetBundleVersion.clear();
    GetSaved().SaveSetting();
}

void ClearAssetBundlePreference() { Preferences::DeleteKey(SETTING_KEY); }

std::string GetAssetBundleUrl(const std::string& server, const std::string& version, AssetBundleLoadType loadType) {
    if (loadType == AssetBundleLoadType::Streaming) {
        return GetStreamingURL();
    }
    // Nothing is put between server and version, so the server must end in a slash: "host/" and
    // "12" on Android give "host/12/Android/". If either is empty, so is the URL.
    return server.empty() || version.empty() ? "" : server + version + "/" + AssetBundleDef::GetPlatformName() + "/";
}

std::string GetStreamingURL() {
    const std::string folder = AssetBundleDef::GetStreamingAssetBundlesPath();
    // A folder that already carries a scheme is used as it is; a plain path gets the file scheme.
    return folder.find("://") != std::string::npos ? folder : "file://" + folder;
}

std::string GetAssetBundleDownloadPath() {
    return DirectoryHelper::PersistentDataPathInternal().string() + "/AssetBundles/";
}

}  // namespace AssetBundleConfig
}  // namespace Orvin::AssetBundle
