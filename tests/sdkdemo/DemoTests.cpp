/*
 * Drives the demo pages as a user would: a page is opened as a component, buttons are found by
 * their captions and pressed with finger input, and a scripted bridge stands where the platform
 * SDK would be. A test reads the parameters that a click sent, replies to that call, and checks
 * the trace list or the next call. Answers that a page asks for at once are set in the bridge
 * beforehand, while Reply serves calls that end later through a callback. Login checks and
 * downloads go to a server on the loopback address.
 */
#include <ranges>

#include "engine/input/Input.h"
#include "platform/PlatformSetting.h"
#include "sdkdemo/chat/TestChat.h"
#include "sdkdemo/chat/TestChatCustomUI.h"
#include "sdkdemo/chat/TestChatSDKUI.h"
#include "sdkdemo/functions/TestImage.h"
#include "sdkdemo/functions/TestShareTo.h"
#include "sdkdemo/functions/TestVoice.h"
#include "sdkdemo/kit/DemoImages.h"
#include "sdkdemo/kit/TestStorage.h"
#include "sdkdemo/platform/TestMain.h"
#include "sdkdemo/plugins/TestInvoke.h"
#include "sdkdemo/plugins/TestPattern.h"
#include "sdkdemo/plugins/TestPluginTencentLocation.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedBridge.h"

namespace Marlo {

using testing::Contains;
using testing::HasSubstr;
using testing::Not;

class DemoTest : public EngineTest {
protected:
    template <class Page>
    void Open() {
        // The page needs a few steps to start and lay out its controls, since FindControl sees
        // only what has been laid out.
        SceneObject::Create("Demo").AddComponent<Page>();
        Step(3);
    }
    void Finger(FingerInput::Action action, Vec2 point) {
        Input::Push(FingerInput{action, point});
        Step(4);
    }
    Vec2 Press(std::string_view caption) {
        // A caption that is not on the screen throws here and ends the test. The point is returned
        // because a control may change its caption while it is held, and the release still has to
        // land on it.
        const Vec2 point = Gui::FindControl(caption).value().Area.Center();
        Finger(FingerInput::Action::Down, point);
        return point;
    }
    // Press runs first, as its result is an argument of the release, so the finger goes down
    // before it goes up.
    void Click(std::string_view caption) { Finger(FingerInput::Action::Up, Press(caption)); }
    void Reply(const std::string& api, int code, std::string_view data = "null") {
        // The answer goes to the latest call of this api, so the click that sends the call must
        // come before it. The steps after it let the page handle the answer.
        m_bridge.Reply(m_bridge.Last(api), code, data);
        Step(2);
    }
    /// The text lines of the trace list, newest first and without their time.
    static std::vector<std::string> Traces() {
        // Entries that are not text are skipped. Each line starts with a time of fixed width,
        // which is cut off so that tests can compare whole lines.
        std::vector<std::string> lines;
        for (const auto& entry : TraceList::Get()._msgList | std::views::reverse) {
            if (const auto* line = std::get_if<std::string>(&entry)) {
                lines.push_back(line->substr(std::string_view("[00:00:00.000] ").size()));
            }
        }
        return lines;
    }
    static std::string LastTrace() { return Traces().empty() ? "" : Traces().front(); }
    /// The test files of the demo lie in the "test" folder of the storage root.
    Path TestFile(const std::string& name) {
        // Call this before opening a page that looks for its files, so that the storage root is
        // already the temporary folder.
        m_bridge.Answers["getStorageRoot"] = TempFolder().string();
        std::filesystem::create_directories(TempFolder() / "test");
        return TempFolder() / "test" / name;
    }

    // The bridge is installed while the fixture is built, before any page can send a call.
    ScriptedBridge& m_bridge = ScriptedBridge::Install();
};

TEST_F(DemoTest, ThePatternPageSendsItsCommand) {
    Open<TestPattern>();
    Click("按钮");
    EXPECT_EQ(m_bridge.Last("func").Param["key"], Json("value"));
}

// The login token must reach the chat service but not the log, where anyone with the device could
// read it.
TEST_F(DemoTest, TheChatLoginCarriesTheCredentialAndTheTraceDoesNot) {
    Open<TestMain>();
    LoopbackServer server;
    server.Serve("/sdk/api/login.php", {.Body = R"({"code":1,"content":{"uid":"u7","token":"proof"}})"});
    PlatformSetting::I().LoginCheckServer = server.Url();
    Reply("setCallbackInitState", 1);
    Reply("heskchat_init", 1);
    Reply("setCallbackLoginState", 1, R"({"uid":"u7","ext":"proof"})");
    // The login check goes over a real connection, so the test waits for the call that follows it
    // instead of counting steps.
    ASSERT_TRUE(RunUntil([this] { return !m_bridge.Sent("logLoginFinish").empty(); }));
    Step(2);
    Click("Tolva聊天社交插件");

    const Json login = m_bridge.Last("login").Param;
    // The role takes its number from the digits of the uid: "u7" gives role 7.
    EXPECT_EQ(login["roleName"], Json("角色7"));
    EXPECT_THAT(login["oauthData"].AsString(), HasSubstr("proof"));
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("proof"))));
}

TEST_F(DemoTest, TheMainPageFillsTheRoleFromTheLoginAndEmptiesItOnLogout) {
    // Saved before the page opens, so that the login finds a server id already there and must not
    // overwrite it.
    Hesk::Demo::TestStorage::Save("serverId#登录完成日志", "42");
    LoopbackServer server;
    server.Serve("/sdk/api/login.php", {.Body = R"({"code":1,"content":{"uid":"abc","name":"Noor"}})"});
    PlatformSetting::I().LoginCheckServer = server.Url();
    Open<TestMain>();
    Reply("setCallbackInitState", 1);
    Reply("setCallbackLoginState", 1, R"({"uid":"abc","name":"Noor","ext":"e"})");
    ASSERT_TRUE(RunUntil([this] { return !m_bridge.Sent("logLoginFinish").empty(); }));
    Step(2);

    // A uid without digits is the role id itself; a stored server id stays.
    Click("进入游戏日志");
    const Json enter = m_bridge.Last("logEnterGame").Param;
    EXPECT_EQ(enter["roleId"], Json("abc"));
    EXPECT_EQ(enter["roleName"], Json("角色abc"));
    EXPECT_EQ(enter["serverId"], Json("42"));
    EXPECT_EQ(enter["serverName"], Json("测试服42"));
    EXPECT_EQ(enter["roleLevel"], Json("1"));

    // Code 5 on the login callback is a logout. It empties the server id too, although that was
    // stored before the login.
    Reply("setCallbackLoginState", 5);
    EXPECT_EQ(LastTrace(), "已清除登录帐号");
    for (const char* key :
         {"serverId#登录完成日志", "serverName#选服日志", "roleId#", "roleName#创角日志", "roleLevel#角色等级日志"}) {
        EXPECT_EQ(Hesk::Demo::TestStorage::Get(key), "") << key;
    }
    Click("进入游戏日志");
    EXPECT_THAT(Traces(), Contains("调用 logEnterGame -> 当前 roleId 为空"));
    // An empty roleId is traced but does not hold the call back, so the second click is sent as
    // well.
    EXPECT_EQ(m_bridge.Sent("logEnterGame").size(), 2u);
}

TEST_F(DemoTest, TheInvokeConsoleSendsEachKeyOnceWhateverItsCase) {
    using Hesk::Demo::TestStorage::Save;
    // "Code" and "code" count as one key. The first spelling stays and the later value wins, which
    // gives Code = 2. The third value has no key and is dropped.
    Save("api名称#清除", "ping");
    Save("参数key1#清除", "Code");
    Save("参数value1#清除", "1");
    Save("参数key2#清除", "code");
    Save("参数value2#清除", "2");
    Save("参数value3#清除", "without a key");
    m_bridge.Supported = {"ping"};
    Open<TestInvoke>();
    Click("调用 isSupport");
    EXPECT_EQ(LastTrace(), R"(isSupport("ping") -> True)");
    Click("调用 invoke");
    const auto sent = m_bridge.Last("ping");
    EXPECT_EQ(sent.Param.AsObject().size(), 2u);  // With the callback's id.
    EXPECT_EQ(sent.Param["Code"], Json("2"));
    Reply("ping", -1, R"({"n":3})");
    // The trace shows values as strings, so the number 3 appears in quotes.
    EXPECT_EQ(LastTrace(), R"(ping返回 -1, m, {"n":"3"})");
}

TEST_F(DemoTest, TheImagePageTracesEachModerationState) {
    Open<TestImage>();
    // A state that is missing or not a number counts as not yet checked. 7 stands for any code
    // that the page does not know.
    const std::pair<std::string_view, std::string> states[] = {{"{}", "图片未审核"},
                                                               {R"({"state":"x"})", "图片未审核"},
                                                               {R"({"state":1})", "图片审核通过"},
                                                               {R"({"state":-3})", "图片查询超时，需要再尝试"},
                                                               {R"({"state":7})", "图片查询超时失败：未知错误"}};
    for (const auto& [data, trace] : states) {
        Click("查询审核");
        Reply("checkImage", 1, data);
        EXPECT_EQ(LastTrace(), trace) << data;
    }
    LoopbackServer server;
    const std::string uploaded = server.Url("/up.jpg");
    Click("图片上传");
    Reply("uploadImage", 1, fmt::format(R"({{"url":"{}"}})", uploaded));
    Click("查询审核");
    // The check must ask about the address from the upload's answer.
    EXPECT_EQ(m_bridge.Last("checkImage").Param["imageUrl"], Json(uploaded));
}

TEST_F(DemoTest, TheVoicePageUploadsTheConvertedFileAndDownloadsByItsCode) {
    const Path voice = TestFile("t1.pcm");
    // All three files exist, so the upload really has to choose: it takes the plain conversion and
    // neither the recording nor the advanced one.
    for (const char* ending : {"", "_convert.mp3", "_convert_adv.mp3"}) {
        Files::Replace(voice.string() + ending, "pcm");
    }
    Open<TestVoice>();
    Click("语音上传");
    EXPECT_EQ(m_bridge.Last("uploadVoice").Param["voicePath"], Json(voice.string() + "_convert.mp3"));
    Reply("uploadVoice", 1, R"({"vcode":"v9"})");
    EXPECT_EQ(LastTrace(), "上传成功 v9");
    Click("语音下载");
    // The code comes from the upload's answer, so a download makes sense only after an upload.
    EXPECT_EQ(m_bridge.Last("downloadVoice").Param["vcode"], Json("v9"));
    EXPECT_EQ(m_bridge.Last("downloadVoice").Param["savePath"], Json(voice.string() + "_down.mp3"));
    Reply("downloadVoice", -1);
    EXPECT_EQ(LastTrace(), "下载失败 m");

    Click("pcm转mp3高级");
    EXPECT_EQ(m_bridge.Last("pcmToMp3Adv").Param["outputPath"], Json(voice.string() + "_convert_adv.mp3"));
    Reply("pcmToMp3Adv", 1, R"({"outputPath":"played.mp3"})");
    // The page opens the path named in the answer, not the one it asked for.
    EXPECT_EQ(m_bridge.Last("openFileWith3rd").Param["filePath"], Json("played.mp3"));
}

TEST_F(DemoTest, AShareGoesToTheListOrToOneTarget) {
    // The list dialog is given the targets that the platform says it supports. The answer must be
    // there before the page asks for it.
    m_bridge.Answers["getShareToSupportList"] = "[]";
    Open<TestShareTo>();
    Click("分享文本");
    EXPECT_EQ(m_bridge.Last("shareToList").Param["shareToList"], Json::Parse("[]"));
    // Code 5 from the dialog means that the user picked a target.
    Reply("shareToList", 5, R"({"shareTo":"qq"})");
    EXPECT_EQ(LastTrace(), "点击分享到 qq");

    // This button switches the page from the dialog to a single target, so the next share goes out
    // through shareTo.
    Click("分享到列表");
    Click("分享链接");
    EXPECT_EQ(m_bridge.Last("shareTo").Param["shareTo"], Json("wechat_friends"));
    Reply("shareTo", 2);
    EXPECT_EQ(LastTrace(), "点击分享到 qq");  // The dialog's codes mean nothing to a single target.
    Click("分享本地图片");
    // No picture was put in the storage, so the share ends with a trace that names the path.
    EXPECT_THAT(LastTrace(), HasSubstr("分享取消，图片不存在："));
}

TEST_F(DemoTest, ALocationFixIsTracedWithItsPlaces) {
    Open<TestPluginTencentLocation>();
    Click("开始获取定位");
    EXPECT_EQ(m_bridge.Last("tenloc_registerLocationListener").Param["level"], Json("4"));
    Reply(
        "tenloc_registerLocationListener", 1,
        R"({"longitude":"118.06","latitude":"24.44","nation":"中国","province":"福建","city":"厦门","district":"思明",)"
        R"("street":"港口街","name":"渡口","address":"港口街1号","poiList":[{"name":"灯塔","distance":"30"}]})");
    // Places are numbered from 1 and their distance is given in metres.
    EXPECT_EQ(LastTrace(),
              "level = 4\n\n获取到当前定位信息：\n经度 longitude: 118.06\n纬度 latitude: 24.44\n国家 nation: 中国\n"
              "省份 province: 福建\n城市 city: 厦门\n区 district: 思明\n街道 street: 港口街\n名称 name: 渡口\n"
              "地址 address: 港口街1号\n\nPOI列表：\n1. 灯塔（30米）\n\n获取完请取消，否则会不断间隔获取\n");
    // Without a list of places the whole section is left out, heading included.
    Reply("tenloc_registerLocationListener", 1, R"({"name":"灯塔"})");
    EXPECT_THAT(LastTrace(), Not(HasSubstr("POI")));
}

TEST_F(DemoTest, TheChatLoginWaitsOnlyForItsStartAndTheFollowListIsNumbered) {
    Open<TestChat>();
    Click("登录聊天服");
    EXPECT_EQ(LastTrace(), "聊天登录取消: 未初始化");
    TestChat::DoInitChat();
    // The start of the chat fails, yet the next login gets past the first check: it asks only
    // whether a start was made, and then stops for want of a platform user.
    Reply("heskchat_init", -5);
    EXPECT_EQ(LastTrace(), "聊天社交SDK初始化：失败");
    Click("登录聊天服");
    EXPECT_EQ(LastTrace(), "聊天登录取消: 请先登录平台用户");

    Click("获取关注列表");
    Reply("fetchRelationList", 1,
          R"({"total":2,"totalNew":1,"list":[{"uuid":"a","nick":"A"},{"uuid":"b","nick":"B"}]})");
    // The numbers in this list start at 0, unlike those of the places.
    EXPECT_EQ(LastTrace(), "获取FOLLOW列表成功:\n总人数: 2\n新增: 1\n列表: \n0. a | A\n1. b | B");
    Click("获取关注列表");
    Reply("fetchRelationList", 1, R"({"total":0})");
    // A missing count reads as 0 and a missing list as empty.
    EXPECT_EQ(LastTrace(), "获取FOLLOW列表成功:\n总人数: 0\n新增: 0\n列表: 空");
}

TEST_F(DemoTest, TheSdksScreensGetTheirAnswers) {
    Open<TestChatSDKUI>();
    // Two letters are too short and three characters are enough. Four emoji, which are 8 UTF-16
    // units, just fit, and one letter more is refused.
    const std::pair<const char*, const char*> nicks[] = {{"ab", "-1"}, {"努尔儿", "1"}, {"😀😀😀😀", "1"}, {"😀😀😀😀a", "-1"}};
    for (const auto& [nick, code] : nicks) {
        Reply("setSocialUIListener", 1,
              fmt::format(R"({{"action":"social_click_modify_username","user":{{"nick":"{}"}}}})", nick));
        EXPECT_EQ(m_bridge.Last("backSocialUIListener").Param["code"], Json(code)) << nick;
    }
    Reply("setProviderListener", 1, R"({"action":"addrSetter"})");
    // The data field is a string that itself holds JSON, so it is parsed a second time.
    const Json places = Json::Parse(m_bridge.Last("backProviderListener").Param["data"].AsString());
    EXPECT_EQ(places["list"].AsArray().size(), 10u);
}

TEST_F(DemoTest, TheChatPageShowsConversationsAndTalksOncePerPress) {
    m_bridge.Answers["getRecents"] = R"([{"toId":"g","toName":"Harbour","content":"Ferry at six","chatType":2}])";
    m_bridge.Answers["getMsgs"] = R"([{"dir":2,"fromName":"Ilan","msgType":3,"attach":{"duration":4,"path":"v.amr"}}])";
    Open<TestChatCustomUI>();
    Reply("observeRecentChange", 1, "{}");
    // The preview keeps two characters of the message.
    EXPECT_TRUE(Gui::FindControl("Harbour: Fe..."));
    EXPECT_EQ(m_bridge.Last("getMsgs").Param["chatType"], Json("SINGLE"));
    Click("[语音] 4 秒");
    EXPECT_EQ(m_bridge.Last("startPlayVoice").Param["voicePath"], Json("v.amr"));

    const Vec2 point = Press("按住说话");
    // Holding the button runs through many frames. Recording must start once and not end before
    // the finger is lifted.
    RunFor(1);
    EXPECT_TRUE(m_bridge.Sent("finishRecordVoice").empty());
    Finger(FingerInput::Action::Up, point);
    EXPECT_EQ(m_bridge.Sent("startRecordVoice").size(), 1u);
    EXPECT_EQ(m_bridge.Sent("finishRecordVoice").size(), 1u);
}

TEST_F(DemoTest, ALongTraceLaysOutOnlyItsVisibleEnd) {
    constexpr int LINE_COUNT = 2000;
    // The lines are traced before the page opens, so its first layout already meets the full list.
    for (int line = 1; line <= LINE_COUNT; ++line) {
        Trace(fmt::format("line {}", line));
    }
    Open<TestPattern>();
    Step(3);
    // Laying out every line would make more than 2000 controls. The last one must be the newest
    // line and lie inside its view, so the list is scrolled to the end.
    ASSERT_LT(Gui::Controls().size(), 200u);
    const Gui::Control& last = Gui::Controls().back();
    EXPECT_TRUE(last.Caption.ends_with("line 2000"));
    EXPECT_TRUE(last.View.Contains(last.Area.Center()));
}

TEST_F(DemoTest, OnlyARealPictureFromTheWebIsSavedAndPassedOn) {
    const Path picture = TempFolder() / "picture.png";
    const Path saved = TempFolder() / "saved.png";
    DemoUtil::SaveImage(Texture2D(2, 3), picture);
    LoopbackServer server;
    server.Serve("/text", {.Body = "no picture"});
    server.Serve("/picture", {.Body = *Files::Read(picture)});
    auto& runner = SceneObject::Create("Runner").AddComponent<InitSenceScript>();
    for (const std::string& url :
         {"file://" + picture.string(), server.Url("/missing"), server.Url("/text"), server.Url("/picture")}) {
        DemoUtil::Image image;
        const RoutineHandle download = runner.StartRoutine(
            DemoUtil::DownLoadImage(url, saved, [&image](const DemoUtil::Image& got) { image = got; }));
        ASSERT_TRUE(RunUntil([&] { return download.IsDone(); }));
        EXPECT_EQ(image != nullptr, url == server.Url("/picture")) << url;
        EXPECT_EQ(DemoUtil::FileExists(saved), image != nullptr) << url;
    }
}

}  // namespace Marlo
