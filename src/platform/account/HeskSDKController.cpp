/*
 * Sends the game's commands to the publisher SDK and turns the replies into tasks, callbacks and
 * domain events. One-off questions such as init and update fill a completion source from the
 * reply, while login states arrive through a registered listener, `LoginCallback`, which sorts
 * them by code. A login or a switch stores the SDK's login data and starts the server check, and a
 * logout drops that data before the logout action runs. The listener has to be in place before a
 * login or switch command goes out, which `AwaitLoginState` sees to.
 */
#include "platform/account/HeskSDKController.h"

#include "platform/PlatformSetting.h"
#include "platform/account/PlatformReports.h"
#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/HeskUtil.h"
#include "platform/sdk/payloads/ResultCodes.h"
#include "services/events/DomainEvents.h"

namespace Marlo::Common::SDK {

namespace {

void LogSupportedCommands() {
    // Each pair holds the command that the SDK is asked about and the label under which its answer
    // is logged.
    constexpr std::pair<const char*, const char*> LABELS[] = {
        {"showWebView", "isSupportWebview"},
        {"showWebView_webType_kefu", "isSurportKefu"},
        {"showWebView_webType_yinsi", "isSurportYinsi"},
        {"showWebView_webType_user", "isSurportUser"},
        {"showExitDialog", "isSurportExitDialog"},
    };
    for (const auto& [api, label] : LABELS) {
        Log::Info("{}:{}", label, BoolText(HeskSDK::isSupport(api)));
    }
}

void ShowWebView(const std::string& url) {
    HeskSDK::invoke("showWebView", HeskParam{{"webType", "url"}, {"fullScreen", "false"}, {"webUrl", url}},
                    [](int code, const HeskText& msg, const HeskText&) {
                        Log::Info("ShowWebview code: {}, msg: {}", code, OrEmpty(msg));
                    });
}

}  // namespace

Task<bool> HeskSDKController::Init() {
    Log::Info("HeskSDKController Init Start");
    const float startedAt = Time::UnscaledNow();
    // The reply lambda captures this by value, so its copy has to complete the very task that is
    // returned below.
    const CompletionSource<bool> result;
    HeskSDK::invoke("setCallbackInitState", HeskParam(),
                    [result, startedAt](int code, const HeskText& msg, const HeskText& dataStr) {
                        if (HeskCode::isSucc(code)) {
                            Log::Info("HeskSDK init success");
                            LogSupportedCommands();
                            Log::Info("HeskSDKController Init finished in {} secs.", Time::UnscaledNow() - startedAt);
                        } else {
                            // The data of a failed init goes through `MaskSecrets` before it
                            // reaches the log.
                            Log::Info("HeskSDK init fail : {}/{}/{}", code, OrEmpty(msg),
                                      HeskUtil::MaskSecrets(dataStr));
                        }
                        result.TrySetResult(HeskCode::isSucc(code));
                    });
    return result.GetTask();
}

Task<int> HeskSDKController::DoCheckUpdate() {
    const CompletionSource<int> result;
    CheckUpdate([result](int code) { result.TrySetResult(code); });
    return result.GetTask();
}

void HeskSDKController::CheckUpdate(CodeCallback callback) {
    HeskSDK::invoke("checkUpdate", HeskParam(),
                    [callback](int code, const HeskText&, const HeskText&) { callback(code); });
}

// The task ends as soon as the command is sent. Awaiting it says nothing about whether the SDK
// stored the choice.
Task<> HeskSDKController::SaveAgreement(bool agree) {
    HeskSDK::invoke("saveSelect", HeskParam{{"isSelect", agree ? "true" : "false"}}, {});
    co_return;
}

void HeskSDKController::ShowUserAgreement() {
    HeskSDK::isSupport("showWebView");  // The SDK sees the question; the page is asked for whatever it answers.
    ShowWebView(PlatformSetting::I().UserAgreementUrl);
}

void HeskSDKController::ShowPrivacy() { ShowWebView(PlatformSetting::I().PrivacyUrl); }

void HeskSDKController::ShowChildPrivacy() { ShowWebView(PlatformSetting::I().ChildPrivacyUrl); }

void HeskSDKController::GetDeviceCutout() {
    HeskSDK::invoke("hasCutout", nullptr, [](int code, const HeskText& msg, const HeskText& dataStr) {
        Log::Info("GetDeviceCutout code: {}, msg: {}, dataStr: {}", code, OrEmpty(msg), OrEmpty(dataStr));
        // The reply code is the answer itself: success means that there is a cutout, so an error
        // is logged just like a screen without one.
        if (HeskCode::isSucc(code)) {
            Log::Info("手机是否为刘海屏：是");
            Log::Info("刘海屏訊息：{}", OrEmpty(msg));
            Log::Info("刘海屏資訊：{}", OrEmpty(dataStr));
        } else {
            Log::Info("手机是否为刘海屏：否");
        }
    });
}

void HeskSDKController::DeviceAdaptCutout() {
    HeskSDK::invoke("adaptCutout", nullptr, [](int code, const HeskText& msg, const HeskText& dataStr) {
        Log::Info("adaptCutout code: {}, msg: {}, dataStr: {}", code, OrEmpty(msg), OrEmpty(dataStr));
        Log::Info("填充瀏海屏：{}", HeskCode::isSucc(code) ? "是" : "否");
    });
}

Task<int> HeskSDKController::DoLogin() { return AwaitLoginState(&Login); }

Task<int> HeskSDKController::DoSwitchUser() { return AwaitLoginState(&SwitchUser); }

// Registers the listener before sending the command, so that a reply given during the command
// itself is not missed. The lambda stays registered after the first result, so later states still
// reach it.
Task<int> HeskSDKController::AwaitLoginState(void (*sendCommand)()) {
    const CompletionSource<int> result;
    SetCallbackLoginState([result](int code) { result.TrySetResult(code); });
    sendCommand();
    return result.GetTask();
}

void HeskSDKController::SetCallbackLoginState(CodeCallback callback) {
    m_loginCallback = std::move(callback);
    HeskSDK::invoke("setCallbackLoginState", HeskParam(), {this, &HeskSDKController::LoginCallback});
}

void HeskSDKController::Login() { HeskSDK::invoke("login"); }

// Prefers "logout" when the SDK supports both commands, and falls back to "switchUser". With
// neither, nothing is sent, so no login state follows and a task from `DoSwitchUser` keeps
// waiting.
void HeskSDKController::SwitchUser() {
    const bool canLogOut = HeskSDK::isSupport("logout");
    const bool canSwitch = HeskSDK::isSupport("switchUser");
    if (canLogOut || canSwitch) {
        HeskSDK::invoke(canLogOut ? "logout" : "switchUser");
    } else {
        Log::Info("操作取消，不支持切换帐号功能");
    }
}

// Only the codes that need no server check answer the waiting caller from here. For the two
// successes `OnLoginSuccess` does so once the check is over, and a logout runs the logout action
// instead.
void HeskSDKController::LoginCallback(int code, const HeskText&, const HeskText& dataStr) {
    Log::Info("Login Callback Code : {}", code);
    switch (code) {
        case LoginStateCode::LOGIN_SUCC:
            // Must be stored before `OnLoginSuccess`, which reads the login data from this field.
            m_dataStr = dataStr;
            OnLoginSuccess(code);
            break;
        case LoginStateCode::SWITCH_SUCC:
            m_dataStr = dataStr;
            OnLoginSuccess(code);
            // The check above is started but not awaited, so this event does not wait for its
            // outcome.
            DomainEvents::Raise(HeskSwitchUserEvent());
            break;
        case LoginStateCode::LOGOUT_SUCC:
            // A check that is still waiting for its server finds the data gone when it resumes,
            // and then signs no one in.
            m_dataStr.reset();
            OnLogoutSucc();
            break;
        case LoginStateCode::LOGIN_CANCEL:
            ClearDemoUser();
            m_loginCallback(code);
            DomainEvents::Raise(HeskLoginCanceled());
            break;
        case LoginStateCode::LOGIN_FAIL:
            FailLogin(LoginFailure::Refused);
            break;
        default:
            m_loginCallback(code);
    }
}

// The waiting caller learns only `LOGIN_FAIL`; the reason travels in the event. The user is
// cleared first, so that neither listener still finds one signed in.
void HeskSDKController::FailLogin(LoginFailure reason) {
    ClearDemoUser();
    m_loginCallback(LoginStateCode::LOGIN_FAIL);
    DomainEvents::Raise(HeskLoginFailed{reason});
}

// Calls back before it returns. `Main::HandleSwitchStateCode` relies on that, because its callback
// writes to a local variable.
void HeskSDKController::DoVerifyUser(const Callback<void(bool isVerified)>& callback) const {
    Log::Info("伺服器驗證開始");
    Log::Info("伺服器驗證{}", m_isVerified ? "成功" : "失敗");
    callback(m_isVerified);
}

// Clears the account before the action, so that whatever the action starts finds no user.
void HeskSDKController::OnLogoutSucc() {
    ClearDemoUser();
    m_onLogoutAction();
}

void HeskSDKController::ClearDemoUser() {
    HeskSDKEnv::I().Clear();
    Log::Info("已清除登录帐号");
}

bool HeskSDKController::IsSupportExitDialog() { return HeskSDK::isSupport("showExitDialog"); }

// Reply codes other than the two below are ignored, and the game simply goes on.
void HeskSDKController::ShowExitAppDialog(Action onCustom) {
    HeskSDK::invoke("showExitDialog", [onCustom](int code, const HeskText&, const HeskText&) {
        if (code == ExitDialogCode::EXIT_APP) {
            ReleaseAndExit();
        } else if (code == ExitDialogCode::SHOW_CUSTOM_EXIT_DIALOG) {
            onCustom();
        }
    });
}

void HeskSDKController::ReleaseAndExit() {
    // The reply's code is not looked at, so a release that fails still quits the application.
    HeskSDK::invoke("release", [](int, const HeskText&, const HeskText&) { Runtime::RequestQuit(); });
}

void HeskSDKController::DoPay() {
    if (!HeskSDKEnv::I().HasLogin()) {
        // This is only a log line; the purchase below is sent with whatever user and role the
        // account holds.
        Log::Info("调用 pay -> 当前 uid 为空");
    }
    HeskSDK::invoke("pay", PlatformReports::MakeTestPurchase(HeskSDKEnv::I()), IgnoreReply);
}

}  // namespace Marlo::Common::SDK
