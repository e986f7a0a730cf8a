#include "sdkdemo/functions/TestShareEvent.h"

#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/payloads/ShareRecords.h"
#include "sdkdemo/kit/DemoEnv.h"
#include "sdkdemo/kit/DemoImages.h"

namespace Marlo::Hesk::Demo {

namespace {

constexpr const char* CALLBACK_INFO = "demo_callback";

std::string MergedImagePath() { return DemoEnv::GetTestFilePath("test_share_merge_image.jpg"); }

/// The account and the callback text, followed by more parameters.
HeskParam CampaignParam(const HeskParam& more = {}) {
    HeskParam param = TestShareEvent::GetShareDataParam(CALLBACK_INFO);
    param.fromJson(more.toJson());
    return param;
}

void CreateShareImage() {
    const std::string savePath = MergedImagePath();
    HeskParam param{
        {"action", "exit_game"}, {"savePath", savePath}, {"[元素名]", "[元素值]"},
        {"kill", "12"},          {"length", "340"},      {"rank_text", "第一名"},
        {"rank_number", "1"},    {"new_score_icon", ""}, {"shot", DemoEnv::GetTestFilePath("game_shot.jpg")}};
    HeskSDK::invoke("createShareImage", param, [savePath](int code, const HeskText&, const HeskText&) {
        if (HeskCode::isSucc(code) && DemoUtil::FileExists(savePath)) {
            Trace("savePath", DemoUtil::LoadImage(savePath));
        }
    });
}

void MergeTextToImage() {
    HeskParam param{{"savePath", MergedImagePath()},
                    {"shareBgPath", DemoEnv::GetTestFilePath("2.jpg")},
                    {"shareImagePath", DemoEnv::GetTestFilePath("1.jpg")},
                    {"maxTextCount", "6"},
                    {"type", "0"},
                    {"action", "exit_game"}};
    HeskSDK::invoke("mergeTextToImage", param, IgnoreReply);
}

void GetSharePriceConfig() {
    HeskSDK::invoke("getSharePriceConfig",
                    CampaignParam({{"action", "price"}, {"savePath", MergedImagePath()}, {"[元素名]", "[元素值]"}}),
                    IgnoreReply);
}

}  // namespace

REGISTER_TYPE(TestShareEvent, TestPage);

void TestShareEvent::OnInitPage() {
    Add<TestLabel>("合成炫耀图片分享");
    AddButton("获取图片合成配置", [] { HeskSDK::invoke("loadShareConfig", GetShareDataParam(), IgnoreReply); });
    AddButton("合成炫耀图片", CreateShareImage);
    AddButton("图片添加文字", MergeTextToImage);

    Add<TestLabel>("分享发奖励（自推广系统）");
    AddButton("获取分享推广配置", {this, [this] { RequestShareLink("getShareUrl", CampaignParam(), true); }});

    Add<TestLabel>("分享减价");
    AddButton("获取减价分享配置", GetSharePriceConfig);
    AddButton("初始化减价分享", [] {
        HeskSDK::invoke("opSharePrice", CampaignParam({{"type", "init"}}), IgnoreReply);
    });

    Add<TestLabel>("分享邀请");
    AddButton("邀请加好友分享", {this, [this] { RequestShareLink("getInviteUrl", CampaignParam(), false); }});
    AddButton("邀请组队分享", {this, [this] {
                                   RequestShareLink("getInviteUrl", CampaignParam({{"inviteType", "team"}}), false);
                               }});

    Add<TestLabel>("拼图分享");
    AddButton("获取拼图分享配置", [] {
        HeskSDK::invoke("getPuzzleUrl", CampaignParam({{"puzzleType", "[值]"}}), IgnoreReply);
    });

    Add<TestLabel>("预约F码");
    AddButton("预约F码上传接口",
              [] { HeskSDK::invoke("upFCode", GetShareDataParam().put("fCode", "TIDE2024"), IgnoreReply); });
}

HeskParam TestShareEvent::GetShareDataParam(const std::string& callbackInfo) {
    HeskParam param{{"uid", DemoEnv::I().HeskUser.uid}};
    param.fromJson(DemoEnv::I().HeskRole.toJson());
    if (!callbackInfo.empty()) {
        param.put("callbackInfo", callbackInfo);
    }
    return param;
}

void TestShareEvent::RequestShareLink(const std::string& api, HeskParam param, bool hasTitles) {
    const auto onReply = [this, hasTitles](int code, const HeskText&, const HeskText& dataStr) {
        if (!HeskCode::isSucc(code)) {
            return;
        }
        const ShareData data(dataStr);
        if (hasTitles) {
            Trace("title: " + OrEmpty(data.title));
            Trace("desc: " + OrEmpty(data.desc));
            Trace("url: " + OrEmpty(data.url));
        }
        Trace(hasTitles ? "qrdata" : "", DemoUtil::Base64ToTexture(data.qrdata));
        StartRoutine(DemoUtil::DownLoadImage(OrEmpty(data.iconurl), "",
                                             [](const DemoUtil::Image& icon) { Trace("iconurl", icon); }));
    };
    HeskSDK::invoke(api, param, {this, onReply});
}

}  // namespace Marlo::Hesk::Demo
