#include "sdkdemo/functions/TestFunction.h"

#include "platform/sdk/HeskSDK.h"
#include "sdkdemo/functions/TestImage.h"
#include "sdkdemo/functions/TestShareEvent.h"
#include "sdkdemo/functions/TestShareTo.h"
#include "sdkdemo/functions/TestTLog.h"
#include "sdkdemo/functions/TestVoice.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestFunction, TestPage);

void TestFunction::OnInitPage() {
    SetTitle("Nirel功能接口");
    AddLink<TestShareEvent>("运营分享活动");
    AddLink<TestShareTo>("分享到第三方平台");
    AddLink<TestImage>("图片上传和审核");
    AddLink<TestVoice>("Tolva语音");
    AddLink<TestTLog>("自定义日志采集");
    AddButton("手机是否为刘海屏", [] {
        HeskSDK::invoke("hasCutout", HeskParam(), [](int code, const HeskText&, const HeskText&) {
            Trace(HeskCode::isSucc(code) ? "手机是否为刘海屏：是" : "手机是否为刘海屏：否");
        });
    });
}

}  // namespace Marlo::Hesk::Demo
