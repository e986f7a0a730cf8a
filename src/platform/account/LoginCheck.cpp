/*
 * Asks the publisher to confirm a login and sorts out what comes back. `AskPublisher` lets the
 * simulation answer or sends a GET request, whose end `ReplyOf` turns into an answer or a reason
 * for having none. `Judge` then looks only at the answer's text, which keeps trouble in reaching a
 * server apart from a server's refusal.
 */
#include "platform/account/LoginCheck.h"

#include "engine/system/WebRequest.h"
#include "framework/routines/RoutineManager.h"
#include "platform/PlatformSetting.h"
#include "platform/sdk/bridge/HeskSDKClientEditorImpl.h"
#include "platform/sdk/bridge/INativeBridge.h"
#include "platform/sdk/payloads/PlatformRecords.h"
#include "platform/sdk/trace/DemoUtil.h"

namespace Marlo::Hesk::LoginCheck {

// All three conditions must hold: a native bridge or a single server address is enough for a real
// check.
bool IsSimulated() {
    const PlatformSetting& setting = PlatformSetting::I();
    return !INativeBridge::Current() && setting.LoginVerifyServer.empty() && setting.LoginCheckServer.empty();
}

Task<CheckReply> AskPublisher(HeskParam loginData) {
    if (IsSimulated()) {
        // Makes the simulated answer arrive later too, so callers meet the same order of events as
        // with a real request.
        co_await NextFrame();
        co_return CheckReply{HeskSDKClientEditorImpl::CheckLogin(loginData)};
    }
    const std::string url = fmt::format("{}/sdk/api/login.php?name={}&uid={}&ext={}",
                                        PlatformSetting::I().LoginCheckServer, DemoUtil::UrlEncode(loginData["name"]),
                                        DemoUtil::UrlEncode(loginData["uid"]), DemoUtil::UrlEncode(loginData["ext"]));
    const HttpQuery query{
        .Url = url, .Timeout = PUBLISHER_TIMEOUT, .MaxBodyBytes = MAX_ANSWER_BYTES, .FollowsRedirects = false};
    // Joins the callback of the routine that `RoutineManager` runs to the task that is awaited
    // here.
    const CompletionSource<CheckReply> answer;
    RoutineManager::I()->Run(
        DemoUtil::HttpGet(query, [answer](const WebRequest& request) { answer.TrySetResult(ReplyOf(request)); }));
    co_return co_await answer.GetTask();
}

CheckReply ReplyOf(const WebRequest& request) {
    if (request.Succeeded()) {
        return {request.Body()};
    }
    // Tested before the kind of error, so that an oversized answer is not put down to a server
    // that could not be reached.
    if (request.IsTooLarge()) {
        return {std::nullopt, LoginFailure::Unreadable};
    }
    if (request.Result() != WebResult::ProtocolError) {
        return {std::nullopt, LoginFailure::NoServer};
    }
    // Only these two statuses say no to the one who asks; any other is the server's own trouble.
    constexpr int UNAUTHORIZED = 401;
    constexpr int FORBIDDEN = 403;
    // A 403 therefore gives `Refused`, while a 500 gives `ServerError`.
    const bool isRefusal = request.Status() == UNAUTHORIZED || request.Status() == FORBIDDEN;
    return {std::nullopt, isRefusal ? LoginFailure::Refused : LoginFailure::ServerError};
}

// Works in two steps: text that is no JSON object, such as a list, is `Unreadable`, and an object
// that does not report success is `Refused`.
LoginFailure Judge(const HeskText& answer) {
    const std::optional<Json> parsed = Json::TryParse(OrEmpty(answer));
    if (!parsed || !parsed->IsObject()) {
        return LoginFailure::Unreadable;
    }
    return ReadOrEmpty<OauthInfo>(answer).isOauthSucc() ? LoginFailure::None : LoginFailure::Refused;
}

// Copies just these three fields, so anything else in the SDK's login data stays out of the
// request.
std::string MakeVerifyRequest(const HeskParam& loginData) {
    return HeskParam{{"name", loginData["name"]}, {"uid", loginData["uid"]}, {"ext", loginData["ext"]}}.toJson();
}

}  // namespace Marlo::Hesk::LoginCheck
