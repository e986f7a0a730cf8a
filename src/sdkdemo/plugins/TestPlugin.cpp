/*
 * Builds a menu of plug-ins, where the links lead to the Tencent location page and to the Tolva
 * video page.
 */
#include "sdkdemo/plugins/TestPlugin.h"

#include "sdkdemo/plugins/TestPluginTencentLocation.h"
#include "sdkdemo/plugins/TestPluginTolvaVideoWeb.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestPlugin, TestPage);

void TestPlugin::OnInitPage() {
    SetTitle("Nirel插件");
    AddLink<TestPluginTencentLocation>("腾讯定位插件");
    AddButton("触手TV插件");
    AddButton("手柄插件");
    AddLink<TestPluginTolvaVideoWeb>("Tolva视频页插件");
    AddButton("Tolva扫码登录插件");
}

}  // namespace Marlo::Hesk::Demo
