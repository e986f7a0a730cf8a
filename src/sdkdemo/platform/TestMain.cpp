/*
 * Builds the start page and runs the sign-in as a chain of callbacks. OnInitPage asks for the init
 * state; a success there registers the login listener and requests a login; a successful login
 * fills the role lines, waits for the publisher's check and passes the answer to
 * HandleOauthResult. The shared state is DemoEnv's account, into which the five role lines write
 * their texts through OnTextChange.
 */
#include "sdkdemo/platform/TestMain.h"

#include "platform/account/HeskSDKController.h"
#include "platform/account/LoginCheck.h"
#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/payloads/ResultCodes.h"
#include "sdkdemo/chat/TestChat.h"
#include "sdkdemo/functions/TestFunction.h"
#include "sdkdemo/kit/DemoEnv.h"
#include "sdkdemo/kit/DemoImages.h"
#include "sdkdemo/platform/TestPlatformBase.h"
#include "sdkdemo/plugins/TestInvoke.h"
#include "sdkdemo/plugins/TestPlugin.h"

namespace Marlo::Hesk::Demo {

namespace {

constexpr const char* TEST_SERVER_ID = "1";

// The account is looked up at each click, so the report carries its values at that moment. The
// line's own text is ignored.
TestLine::TextCallback Report(void (*send)(const HeskAccount&)) {
    return [send](const std::string&) { send(DemoEnv::I()); };
}

}  // namespace

REGISTER_TYPE(TestMain, TestPage);

void TestMain::OnInitPage() {
    // Installed before the first SDK call of this page, so that the init request is traced too.
    if (DemoEnv::I().IsDebug) {
        InstallObservers();
    }
    SetTitle("TolvaNirelDemo主页");
    AddButton("登录 login", [] { HeskSDK::invoke("login"); });
    AddRoleLines();
    AddButtons({"获取平台设备信息", "进入游戏日志"}, [](int index) {
        if (index == 0) {
            ShowPlatformInfo();
        } else {
            TestPlatformBase::DoLogEnterGame(DemoEnv::I());
        }
    });
    AddLink<TestPlatformBase>("更新/充值/切换账号等平台接口");
    AddLink<TestFunction>("分享/语音/图片等其他接口");
    AddLink<TestPlugin>("Nirel各种插件");
    AddLink<TestChat>("Tolva聊天社交插件");
    AddLink<TestInvoke>("Nirelinvoke接口测试");

    // This comes last because the replies lead to AutoFillRoleInfo and ClearDemoUser, which use
    // the line pointers that AddRoleLines sets.
    HeskSDK::invoke("setCallbackInitState", HeskParam(), {this, &TestMain::OnInitState});
}

// Reached from Back() when no earlier page is on the stack.
void TestMain::OnExitApp() { HeskSDKController::ShowExitAppDialog({}); }

void TestMain::InstallObservers() {
    HeskInvoker::Observers().ObserveOnInvoke = [](const std::string& api, const HeskEntity* param) {
        Trace("调用" + api + " " + HeskUtil::MaskSecrets(ToText(param)));
    };
    HeskInvoker::Observers().ObserveOnCallback = [](const HeskText& api, int code, const HeskText& msg,
                                                    const HeskText&) {
        Trace(fmt::format("{}返回 {}, {}", OrEmpty(api), code, OrEmpty(msg)));
    };
}

void TestMain::AddRoleLines() {
    _inputServerId =
        AddRoleLine("serverId", "登录完成日志", &HeskRole::serverId, Report(TestPlatformBase::DoLogLoginFinish));
    _inputServerName =
        AddRoleLine("serverName", "选服日志", &HeskRole::serverName, Report(TestPlatformBase::DoLogSelectServer));
    _inputRoleId = AddRoleLine("roleId", "", &HeskRole::roleId);
    _inputRoleName =
        AddRoleLine("roleName", "创角日志", &HeskRole::roleName, Report(TestPlatformBase::DoLogCreateRole));
    // The click stores the level before it reports. A text restored from an earlier run has not
    // gone through OnTextChange, so the account may not hold it yet.
    _inputRoleLevel = AddRoleLine("roleLevel", "角色等级日志", &HeskRole::roleLevel, [](const std::string& level) {
        DemoEnv::I().HeskRole.roleLevel = level;
        TestPlatformBase::DoLogRoleLevel(DemoEnv::I());
    });
}

// The member pointer picks the role field that the line writes to, so one listener body serves all
// five lines.
TestLine* TestMain::AddRoleLine(const std::string& label, const std::string& button, HeskText HeskRole::*field,
                                TestLine::TextCallback onClick) {
    TestLine* line = AddLine(label, "", button, std::move(onClick));
    line->OnTextChange = [field](const std::string& text) { DemoEnv::I().HeskRole.*field = text; };
    return line;
}

// A failure ends the chain here: chat is not started, no login listener is registered and no login
// is requested.
void TestMain::OnInitState(int code, const HeskText&, const HeskText&) {
    if (!HeskCode::isSucc(code)) {
        Trace("Nirel初始化：失败");
        return;
    }
    Trace("Nirel初始化：成功");
    TestChat::DoInitHeskChat();
    // The listener is registered before the login request, so that it is in place when a result
    // arrives.
    HeskSDK::invoke("setCallbackLoginState", HeskParam(), {this, &TestMain::OnLoginState});
    HeskSDK::invoke("login");
}

void TestMain::OnLoginState(int code, const HeskText&, const HeskText& dataStr) {
    using namespace LoginStateCode;
    // An account switch is handled like a fresh login. Codes named in neither branch leave the
    // account and the lines as they are.
    if (code == LOGIN_SUCC || code == SWITCH_SUCC) {
        OnLoginSuccess(dataStr);
    } else if (code == LOGIN_FAIL || code == LOGIN_CANCEL || code == LOGOUT_SUCC) {
        ClearDemoUser();
    }
}

// The text is taken by value so that the coroutine keeps its own copy across the co_await; a
// reference could outlive the caller's string.
Task<> TestMain::OnLoginSuccess(HeskText dataStr) {
    // The user must be set first, because AutoFillRoleInfo reads the uid from it.
    DemoEnv::I().HeskUser = HeskUser(dataStr);
    AutoFillRoleInfo();
    Trace("正在登录验证...");
    const HeskParam loginData(dataStr);
    const LoginCheck::CheckReply reply = co_await LoginCheck::AskPublisher(loginData);
    Trace("登录验证返回");
    HandleOauthResult(reply.Answer);
}

void TestMain::HandleOauthResult(const HeskText& oauthStr) {
    // The raw answer is kept and passed on before it is parsed, so this also happens when the
    // check failed.
    DemoEnv::I().OauthStr = oauthStr;
    HeskSDKController::SendOAuthDataToHesk(oauthStr);
    if (const auto answer = ReadOrEmpty<OauthInfo>(oauthStr); answer.isOauthSucc()) {
        Trace("验证结果 -> 成功: uid " + OrEmpty(answer.content->uid));
        DemoEnv::I().HeskUser = *answer.content;
        TestPlatformBase::DoLogLoginFinish(DemoEnv::I());
        // Filled a second time, because the user has just been replaced by the one in the answer
        // and the role id derives from its uid.
        AutoFillRoleInfo();
    } else {
        Trace("验证结果 -> 失败: " + OrEmpty(answer.msg));
    }
}

void TestMain::AutoFillRoleInfo() {
    const HeskText uid = DemoEnv::I().HeskUser.uid;
    const std::string digits = DemoUtil::PickNum(uid);
    // If PickNum gives "42", the role id becomes 42 and the name 角色42. Without digits the whole
    // uid is used, or an empty text if there is none.
    _inputRoleId->SetInputText(digits.empty() ? OrEmpty(uid) : digits);
    _inputRoleName->SetInputText("角色" + _inputRoleId->InputText());
    // The server id and the level keep a text they already have, while the role id and both names
    // are overwritten on every fill.
    if (_inputServerId->InputText().empty()) {
        _inputServerId->SetInputText(TEST_SERVER_ID);
    }
    _inputServerName->SetInputText("测试服" + _inputServerId->InputText());
    if (_inputRoleLevel->InputText().empty()) {
        _inputRoleLevel->SetInputText("1");
    }
    // A line that kept its stored text has not told the account yet.
    for (const TestLine* line : {_inputRoleId, _inputRoleName, _inputRoleLevel, _inputServerId, _inputServerName}) {
        // A line changed above is reported a second time here, which only assigns the same text
        // again.
        line->OnTextChange(line->InputText());
    }
}

void TestMain::ClearDemoUser() {
    DemoEnv::I().Clear();
    for (TestLine* line : {_inputServerId, _inputServerName, _inputRoleId, _inputRoleName, _inputRoleLevel}) {
        // This also stores the empty text, so the next login starts again with server 1 and level
        // 1.
        line->SetInputText("");
    }
    Trace("已清除登录帐号");
}

void TestMain::ShowPlatformInfo() {
    // Both calls are used for their return value, with no callback.
    const PlatformInfo platform(HeskSDK::invoke("getPlatformInfo"));
    const DeviceInfo device(HeskSDK::invoke("getDeviceInfo"));
    Trace(
        fmt::format("\n\n===== 平台信息 =====\n{}\n\n===== 设备信息 =====\n{}\n", platform.toJson(), device.toJson()));
}

}  // namespace Marlo::Hesk::Demo
