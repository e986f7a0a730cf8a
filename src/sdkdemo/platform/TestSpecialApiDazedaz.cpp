/*
 * Connects each button to one function of SpecialApiDazedaz and turns the reply into a line of
 * trace. The callbacks are free functions without state that hand TraceByCode a small table from
 * reply code to text; a code missing from the table traces an empty text.
 */
#include "sdkdemo/platform/TestSpecialApiDazedaz.h"

#include "platform/sdk/SpecialApiDazedaz.h"
#include "platform/sdk/json/HeskParam.h"
#include "sdkdemo/kit/TraceByCode.h"

namespace Marlo::Hesk::Demo {

namespace {

using namespace SpecialApiDazedaz;

std::string BoundPhone(const HeskText& dataStr) {
    // A reply without this key gives an empty text.
    return OrEmpty(HeskParam(dataStr)[PARAM_KEY_SENSELESS_GET_BINDINFO]);
}

// Shared by the buttons that open something; only a failure has a text.
void OnOpened(int code, const HeskText&, const HeskText&) { TraceByCode(code, {{CODE_FAILED, "打开失败"}}); }

void OnAccountSetting(int code, const HeskText&, const HeskText& dataStr) {
    // The table is built before the code is looked up, so BoundPhone runs for every reply, even
    // one that reports no phone.
    TraceByCode(code, {{CODE_SUCCESS_SENSELESS_BINDED, "帐号成功绑定手机： " + BoundPhone(dataStr)}});
}

void OnBindInfo(int code, const HeskText& msg, const HeskText& dataStr) {
    TraceByCode(code, {{CODE_FAILED, "帐号绑定手机信息获取失败： " + OrEmpty(msg)},
                       {CODE_SUCCESS_SENSELESS_UNBIND, "帐号没有绑定手机"},
                       {CODE_SUCCESS_SENSELESS_BINDED, "帐号已绑定手机： " + BoundPhone(dataStr)}});
}

void OnSupportPay(int code, const HeskText&, const HeskText&) {
    TraceByCode(code, {{CODE_PAY_NOT_SUPPORT, "当前apk包不支持充值"}, {CODE_PAY_SUPPORT, "支持充值"}});
}

}  // namespace

REGISTER_TYPE(TestSpecialApiDazedaz, TestPage);

void TestSpecialApiDazedaz::OnInitPage() {
    SetTitle("Tolva静默版");
    // The answer is the return value, so this button needs no callback.
    AddButton("检测是否为静默版", [] { Trace(fmt::format("当前App{}静默版", IsDazedaz() ? "是" : "不是")); });
    AddButton("打开客服", [] { ShowOCS(OnOpened); });
    AddButton("打开个人中心", [] { ShowWebUser(OnOpened); });
    AddButton("打开论坛", [] { ShowWebBBS(OnOpened); });
    AddButton("打开官网", [] { ShowWebHome(OnOpened); });
    AddButton("打开礼包", [] { ShowWebGift(OnOpened); });
    AddButton("打开圈子", [] { ShowSociety(OnOpened); });
    AddButton("打开帐号设置", [] { ShowAccountSetting(OnAccountSetting); });
    AddButton("获取绑定状态信息", [] { GetBindInfo(OnBindInfo); });
    AddButton("检测是否支持充值", [] { IsSupportPay(OnSupportPay); });
}

}  // namespace Marlo::Hesk::Demo
