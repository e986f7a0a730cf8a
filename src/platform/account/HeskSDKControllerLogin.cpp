/*
 * Takes a login that the SDK has reported through a server check and into the shared account in
 * `HeskSDKEnv`. `OnLoginSuccess` gets an answer from our server or the publisher, and
 * `HandleOauthResult` passes it to the SDK, judges it and, on success, writes the user and the
 * role and sends the reports. The login data in `m_dataStr` also serves as the sign, after the
 * wait, that no logout has happened meanwhile.
 */
#include "platform/PlatformSetting.h"
#include "platform/WebExtension.h"
#include "platform/account/HeskSDKController.h"
#include "platform/account/LoginCheck.h"
#include "platform/account/PlatformReports.h"
#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/HeskUtil.h"
#include "platform/sdk/payloads/ResultCodes.h"
#include "services/save/DeviceCacher.h"

namespace Marlo::Common::SDK {

namespace {

constexpr float POST_TIMEOUT = 3;
// The game has no levels and no servers, but the publisher's reports ask for both.
constexpr const char* ROLE_LEVEL = "1";
constexpr const char* SERVER_ID = "123";

/// Asks our own server, and the publisher when that gives no answer.
Task<LoginCheck::CheckReply> RequestCheckAnswer(HeskParam loginData) {
    // A simulated login has no server to ask, so it goes straight to `AskPublisher`, which lets
    // the simulation answer.
    if (!LoginCheck::IsSimulated()) {
        const auto request = co_await HeskSDKController::HttpPost(HeskSDKController::LoginVerifyURL(),
                                                                  LoginCheck::MakeVerifyRequest(loginData));
        // Our server wraps the check answer as text in "content". A request that succeeds without
        // it counts as no answer, and the publisher is asked instead.
        const HeskText answer = ReadOrEmpty<HeskParam>(request->Body())["content"];
        if (request->Succeeded() && !IsNullOrEmpty(answer)) {
            co_return LoginCheck::CheckReply{answer};
        }
        Log::Info("伺服器錯誤，改為直接驗證");
    }
    co_return co_await LoginCheck::AskPublisher(loginData);
}

HeskRole MakeGameRole(const HeskUser& user) {
    HeskRole role;
    role.roleId = user.uid;
    role.roleName = user.name;
    role.roleLevel = ROLE_LEVEL;
    role.serverId = SERVER_ID;
    role.serverName = PlatformSetting::I().ServerName;
    return role;
}

}  // namespace

void HeskSDKController::AutoFillRoleInfo(const HeskUser&) const {}

std::string HeskSDKController::LoginVerifyURL() {
    return PlatformSetting::Endpoint(PlatformSetting::I().LoginVerifyServer, "/login_verify");
}

Task<> HeskSDKController::OnLoginSuccess(int code) {
    // Until the new check has passed, `DoVerifyUser` must not report the result of an earlier
    // login.
    m_isVerified = false;
    // This user is only what the SDK claims. A passed check replaces it with the server's own
    // record, and a failed one clears it.
    HeskSDKEnv::I().HeskUser = HeskUser(m_dataStr);
    AutoFillRoleInfo(HeskSDKEnv::I().HeskUser);
    Log::Info("正在登录验证...");
    const HeskParam loginData(m_dataStr);
    const LoginCheck::CheckReply reply = co_await RequestCheckAnswer(loginData);

    if (IsNullOrEmpty(m_dataStr)) {
        // A logout came in between. The screen that it brings back has asked for nothing yet, so nothing is told.
        m_loginCallback(LoginStateCode::LOGIN_FAIL);
        co_return;
    }
    Log::Info("登录验证返回");
    const LoginFailure judged = HandleOauthResult(reply.Answer);
    // A failure to get an answer outranks the judgement. With `NoServer`, for example, there is no
    // text, so `Judge` says `Unreadable`, yet the player is told `NoServer`.
    const LoginFailure failure = reply.Failure == LoginFailure::None ? judged : reply.Failure;
    m_isVerified = failure == LoginFailure::None;
    if (m_isVerified) {
        // The original code is passed on, so the caller can still tell a login from a switch.
        m_loginCallback(code);
    } else {
        FailLogin(failure);
    }
}

Task<std::shared_ptr<WebRequest>> HeskSDKController::HttpPost(std::string url, std::string json) {
    const auto request = WebRequest::Send({.Url = std::move(url),
                                           .PostBody = std::move(json),
                                           .Headers = {{"Content-Type", "application/json"}},
                                           .Timeout = POST_TIMEOUT,
                                           .MaxBodyBytes = LoginCheck::MAX_ANSWER_BYTES,
                                           .FollowsRedirects = false});
    co_await WebExtension::GetAwaiter(request);
    co_return request;
}

LoginFailure HeskSDKController::HandleOauthResult(const HeskText& oauthStr) {
    HeskSDKEnv& account = HeskSDKEnv::I();
    account.OauthStr = oauthStr;
    // The SDK gets every answer handed in here, including one that is judged a failure below.
    SendOAuthDataToHesk(oauthStr);
    // Only the outcome and the uid are logged: an answer may carry any secret that its server chose to add.
    const auto answer = ReadOrEmpty<OauthInfo>(oauthStr);
    if (const LoginFailure failure = LoginCheck::Judge(oauthStr); failure != LoginFailure::None) {
        Log::Info("验证结果 -> 失败: code {}", answer.code);
        return failure;
    }
    Log::Info("验证结果 -> 成功: uid {}", OrEmpty(answer.content->uid));
    account.HeskUser = *answer.content;
    PlatformReports::DoLogLoginFinish(account);

    // Built from the confirmed user, and needed before the two role reports below can carry its
    // values.
    account.HeskRole = MakeGameRole(account.HeskUser);
    if (CNData data = DeviceCacher::GetCNData(); !data.RecordedRole) {
        // The flag is saved in the device's data before the report goes out, so later logins skip
        // the report.
        data.RecordedRole = true;
        DeviceCacher::SaveCNData(data);
        PlatformReports::DoLogCreateRole(account);
    }
    PlatformReports::DoLogEnterGame(account);
    return LoginFailure::None;
}

void HeskSDKController::SendOAuthDataToHesk(const HeskText& oauthStr) {
    HeskSDK::invoke("setOauthData", HeskParam{{"oauthData", oauthStr}});
}

}  // namespace Marlo::Common::SDK
