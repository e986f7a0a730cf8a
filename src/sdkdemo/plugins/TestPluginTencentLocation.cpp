/*
 * Asks the SDK for location fixes at an interval and traces each successful reply as readable
 * text. The line's button starts the listener with the level typed there, and the second button
 * stops it. Neither callback captures the page, so a reply that comes after the page is left
 * touches nothing of it.
 */
#include "sdkdemo/plugins/TestPluginTencentLocation.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/payloads/PluginRecords.h"

namespace Marlo::Hesk::Demo {

namespace {

std::string DescribeFix(const std::string& level, const TencentLocationData& fix) {
    constexpr std::pair<const char*, const char*> FIELDS[] = {
        {"经度", "longitude"}, {"纬度", "latitude"}, {"国家", "nation"}, {"省份", "province"}, {"城市", "city"},
        {"区", "district"},    {"街道", "street"},   {"名称", "name"},   {"地址", "address"}};
    std::string text = "level = " + level + "\n\n获取到当前定位信息：\n";
    for (const auto& [label, key] : FIELDS) {
        text += fmt::format("{} {}: {}\n", label, key, OrEmpty(fix[key]));
    }
    // The list of places is optional, and a fix without it ends after the fields. The number goes
    // up before it is printed, so places count from 1.
    if (fix.poiList) {
        text += "\nPOI列表：";
        int number = 0;
        for (const TencentLocationPOI& place : *fix.poiList) {
            text += fmt::format("\n{}. {}（{}米）", ++number, OrEmpty(place.name), OrEmpty(place.distance));
        }
    }
    return text + "\n\n获取完请取消，否则会不断间隔获取\n";
}

void StartListening(const std::string& input) {
    // An emptied line means level 1, not the 4 that the page fills in at first.
    const std::string level = input.empty() ? "1" : input;
    HeskParam param{{"interval", "15000"}, {"level", level}, {"allowCache", "false"}, {HeskParam::KEY_KEEP, "true"}};
    HeskSDK::invoke("tenloc_registerLocationListener", param,
                    [level](int code, const HeskText&, const HeskText& dataStr) {
                        if (HeskCode::isSucc(code)) {
                            Trace(DescribeFix(level, TencentLocationData(dataStr)));
                        }
                    });
}

}  // namespace

REGISTER_TYPE(TestPluginTencentLocation, TestPage);

void TestPluginTencentLocation::OnInitPage() {
    SetTitle("腾讯定位插件");
    _inputLevel = AddLine("level", "", "开始获取定位", StartListening);
    _inputLevel->SetInputText("4");
    AddButton("取消定位监听", [] { HeskSDK::invoke("tenloc_unregisterLocationListener", HeskParam(), IgnoreReply); });
}

}  // namespace Marlo::Hesk::Demo
