#include "sdkdemo/functions/TestTLog.h"

#include "platform/sdk/HkLog.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestTLog, TestPage);

void TestTLog::OnInitPage() {
    static constexpr int TEST_LOG_CODE = 7999;
    SetTitle("游戏自定义日志采集接口");
    AddButton("发送测试日志", [] { TLog::SendLog(TEST_LOG_CODE, "哈话，vx3测试"); });
    AddButton("打开调试模式", [] { TLog::SetDebug(true); });
}

}  // namespace Marlo::Hesk::Demo
