/*
 * Puts one button on the page for each platform command and traces what comes of it. The handlers
 * are static and keep no state: they take the account from DemoEnv and send their commands through
 * HeskSDK, with the account switch and the logout first asking whether the platform supports them.
 */
#include "sdkdemo/platform/TestPlatformBase.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/payloads/ResultCodes.h"
#include "sdkdemo/kit/DemoEnv.h"
#include "sdkdemo/kit/TraceByCode.h"
#include "sdkdemo/platform/TestPlatformSpecial.h"

namespace Marlo::Hesk::Demo {

REGISTER_TYPE(TestPlatformBase, TestPage);

void TestPlatformBase::OnInitPage() {
    Add<TestLabel>("平台其他接口");
    AddButton("检查更新", DoCheckUpdate);
    AddButton("充值", DoPay);
    AddButton("切换帐号", DoSwitchUser);
    AddButton("注销", DoLogout);
    AddLink<TestPlatformSpecial>("特殊平台接口");
}

void TestPlatformBase::DoCheckUpdate() {
    HeskSDK::invoke("checkUpdate", HeskParam(), [](int code, const HeskText&, const HeskText& dataStr) {
        using namespace UpdateStateCode;
        const HeskParam data(dataStr);
        // Built for every code, also for those that carry no version or url; OrEmpty turns a
        // missing value into an empty text.
        const std::string offer = "\nversion = " + OrEmpty(data["version"]) + "B\nurl = " + OrEmpty(data["url"]);
        const TextsByCode texts{
            {NO_UPDATE, "无新版本"},
            {SHOW_NORMAL_UPDATE, "弹出非强更页面" + offer},
            {SHOW_FORCE_UPDATE, "弹出强更页面" + offer},
            {START_NORMAL_UPDATE, "开始非强制更新"},
            {START_FORCE_UPDATE, "开始强制更新"},
            {CANCEL_NORMAL_UPDATE, "取消非强制更新，继续游戏"},
            {CANCEL_FORCE_UPDATE, "取消强制更新，应该退出游戏。\n但这是demo测试就不退了"},
            {DOWNLOAD_RETRY, "下载出现失败后，重试下载"},
            {DOWNLOAD_SUCC, "下载成功"},
            {DOWNLOAD_SUCC_BUT_VERIFY_FAIL, "下载成功，但Apk解析失败!"},
            {DOWNLOAD_FAIL, "下载出现失败"},
            {UPDATE_FAIL, "检查更新失败"},
        };
        // A code that is not in the table traces an empty text.
        TraceByCode(code, texts);
    });
}

void TestPlatformBase::DoPay() {
    if (!DemoEnv::I().HasLogin()) {
        // An empty uid is only noted in the trace; the request below is sent all the same.
        Trace("调用 pay -> 当前 uid 为空");
    }
    HeskSDK::invoke("pay", MakeTestPurchase(DemoEnv::I()), IgnoreReply);
}

void TestPlatformBase::DoSwitchUser() {
    if (HeskSDK::isSupport("switchUser")) {
        // A platform with its own switch gets that one call. One that supports only logout gets a
        // logout and then a login, in that order, and one with neither gets just the trace.
        HeskSDK::invoke("switchUser");
    } else if (HeskSDK::isSupport("logout")) {
        HeskSDK::invoke("logout");
        HeskSDK::invoke("login");
    } else {
        Trace("操作取消，不支持切换帐号功能");
    }
}

void TestPlatformBase::DoLogout() {
    if (HeskSDK::isSupport("logout")) {
        HeskSDK::invoke("logout");
    } else {
        Trace("操作取消，不支持注销功能");
    }
}

}  // namespace Marlo::Hesk::Demo
