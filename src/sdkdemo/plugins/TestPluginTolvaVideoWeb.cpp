/*
 * Offers one button that opens the campaign page through the SDK, but asks first whether the
 * command is supported and otherwise only traces a notice.
 */
#include "sdkdemo/plugins/TestPluginTolvaVideoWeb.h"

#include "platform/sdk/HeskSDK.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestPluginTolvaVideoWeb, TestPage);

void TestPluginTolvaVideoWeb::OnInitPage() {
    SetTitle("Tolva视频活动页插件");
    AddButton("打开视频活动页", [] {
        if (HeskSDK::isSupport("showPopPage")) {
            HeskSDK::invoke("showPopPage", HeskParam(), IgnoreReply);
        } else {
            Trace("打开取消，不支持此功能");
        }
    });
}

}  // namespace Marlo::Hesk::Demo
