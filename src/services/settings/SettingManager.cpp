/*
 * Fills one slot per settings type with the asset at that type's path and hands out references to
 * it. The getters go through `Require`, which loads an empty slot and checks the asset's type. The
 * row lookups build on those getters.
 */
#include "services/settings/SettingManager.h"

#include "engine/system/Device.h"
#include "framework/extensions/ListExtensions.h"
#include "services/settings/DeviceSettings.h"
#include "services/util/LogReporter.h"

namespace Marlo::Settings {

namespace {

// The enum value is the index, so a new type must go into the same place in both lists. Music is
// 12 and Sound 13, and both places hold the audio path.
const char* PathOf(SettingType type) {
    using Manager = SettingManager;
    // In the order of `SettingType`.
    constexpr std::array PATHS{Manager::SETTING_INGAMEFLOW,
                               Manager::SETTING_DLCFLOW,
                               Manager::SETTING_NPC,
                               Manager::SETTING_PUZZLE,
                               Manager::SETTING_ITEM,
                               Manager::SETTING_CINEMAS,
                               Manager::SETTING_CONTROLLER,
                               Manager::SETTING_PANORAMIC,
                               Manager::SETTING_DEBUGGER,
                               Manager::SETTING_LANGUAGE,
                               Manager::SETTING_LOCATING_PT,
                               Manager::SETTING_TRANSITION,
                               Manager::SETTING_AUDIO,
                               Manager::SETTING_AUDIO,
                               Manager::SETTING_CHAPTER,
                               Manager::SETTING_DEVICE_DEPENDENT,
                               Manager::SETTING_GAMEFLOW_TRANSFER,
                               Manager::SETTING_PIGMENT_INGAME,
                               Manager::SETTING_PIGMENT_DLC,
                               Manager::SETTING_ACHIEVEMENT,
                               Manager::SETTING_RECORD};
    return PATHS.at(static_cast<std::size_t>(type));
}

}  // namespace

void SettingManager::LoadSetting(SettingType type, bool isReload) {
    std::shared_ptr<Asset>& asset = m_assets.at(static_cast<std::size_t>(type));
    // An empty slot is tried again on the next call, so a load that found nothing is not
    // remembered. LocatingPoint is left out, so its slot stays empty and `Require` throws for it.
    if (type != SettingType::LocatingPoint && (!asset || isReload)) {
        asset = type == SettingType::DeviceDependent ? Load(PathOf(type)) : Resources::Load<Asset>(PathOf(type));
    }
}

std::shared_ptr<Asset> SettingManager::Load(const std::string& path) {
    const auto start = std::chrono::steady_clock::now();
    std::shared_ptr<Asset> asset = Resources::Load<Asset>(path);
    const std::chrono::duration<float> taken = std::chrono::steady_clock::now() - start;
    // A load that found nothing is logged under its path, since there is no type to name. The time
    // is in seconds, so a quarter of a second gives 0.25.
    LogReporter::Add(fmt::format("# Download End: {0}, {1}, {2}", "Settings",
                                 asset ? asset->GetTypeInfo().Name() : path, taken.count()));
    return asset;
}

const DeviceSetting& SettingManager::DeviceSetting() {
    const DeviceDependent* match =
        ExtensionMethods::Find(Get<DeviceDependentSettings>(SettingType::DeviceDependent).DeviceSettings,
                               [](const DeviceDependent& row) { return row.Platform == Device::Current().Platform(); });
    // Both arms are const objects of one type that outlive the call, so this returns a reference
    // to one of them and not to a temporary.
    return match ? match->Setting : Settings::DeviceSetting::Default;
}

const ChapterInfo* SettingManager::GetChapterInfo(Chapter chapter) {
    return ExtensionMethods::Find(ChapterInfos(),
                                  [chapter](const ChapterInfo& info) { return info.Chapter == chapter; });
}

Asset& SettingManager::Require(SettingType type, Reader::Filter isRightType) {
    LoadSetting(type);
    const std::shared_ptr<Asset>& asset = m_assets[static_cast<std::size_t>(type)];
    // The type is tested here because `Get` casts without a check. An asset of the wrong type is
    // reported as missing too.
    if (!asset || !isRightType(*asset)) {
        throw ContentError(fmt::format("The settings \"{}\" are missing", PathOf(type)));
    }
    return *asset;
}

}  // namespace Marlo::Settings
