#include "platform/account/LoginCheck.h"

#include "framework/routines/RoutineManager.h"
#include "platform/PlatformSetting.h"
#include "platform/sdk/bridge/HeskSDKClientEditorImpl.h"
#include "platform/sdk/bridge/INativeBridge.h"
#include "platform/sdk/trace/DemoUtil.h"

namespace Marlo::Hesk::LoginCheck {

bool IsSimulated() {
    const PlatformSetting& setting = PlatformSetting::I();
    return !INativeBridge::Current() && setting.LoginVerifyServer.empty() && setting.LoginCheckServer.empty();
}

Task<HeskText> AskPublisher(HeskParam loginData) {
    if (IsSimulated()) {
        co_await NextFrame();
        co_return HeskSDKClientEditorImpl::CheckLogin(loginData);
    }
    const std::string url = fmt::format("{}/sdk/api/login.php?name={}&uid={}&ext={}",
                                        PlatformSetting::I().LoginCheckServer, DemoUtil::UrlEncode(loginData["name"]),
                                        DemoUtil::UrlEncode(loginData["uid"]), DemoUtil::UrlEncode(loginData["ext"]));
    const CompletionSource<HeskText> answer;
    RoutineManager::I()->Run(DemoUtil::HttpGet(url, [answer](const HeskText& body) { answer.TrySetResult(body); }));
    co_return co_await answer.GetTask();
}

std::string MakeVerifyRequest(const HeskParam& loginData) {
    return HeskParam{{"name", loginData["name"]}, {"uid", loginData["uid"]}, {"ext", loginData["ext"]}}.toJson();
}

}  // namespace Marlo::Hesk::LoginCheck
