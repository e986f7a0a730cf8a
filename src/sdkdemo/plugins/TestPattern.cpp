/*
 * Shows one line with a button that sends a sample command to the SDK, and parses the reply text
 * only when the code means success.
 */
#include "sdkdemo/plugins/TestPattern.h"

#include "platform/sdk/HeskSDK.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestPattern, TestPage);

void TestPattern::OnInitPage() {
    SetTitle("页面标题");
    AddLine("label", "", "按钮", [](const std::string&) {
        HeskSDK::invoke("func", HeskParam{{"key", "value"}}, [](int code, const HeskText&, const HeskText& dataStr) {
            if (HeskCode::isSucc(code)) {
                const HeskParam data(dataStr);  // A real page goes on from here.
            }
        });
    });
}

}  // namespace Marlo::Hesk::Demo
