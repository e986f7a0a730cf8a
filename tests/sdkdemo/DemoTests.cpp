#include "engine/input/Input.h"
#include "platform/PlatformSetting.h"
#include "sdkdemo/chat/TestChatCustomUI.h"
#include "sdkdemo/chat/TestChatSDKUI.h"
#include "sdkdemo/kit/DemoImages.h"
#include "sdkdemo/platform/TestMain.h"
#include "sdkdemo/plugins/TestPattern.h"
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
        SceneObject::Create("Demo").AddComponent<Page>();
        Step(3);
    }
    void Finger(FingerInput::Action action, Vec2 point) {
        Input::Push(FingerInput{action, point});
        Step(4);
    }
    Vec2 Press(std::string_view caption) {
        const Vec2 point = Gui::FindControl(caption).value().Area.Center();
        Finger(FingerInput::Action::Down, point);
        return point;
    }
    void Click(std::string_view caption) { Finger(FingerInput::Action::Up, Press(caption)); }
    void Reply(const std::string& api, int code, std::string_view data = "null") {
        m_bridge.Reply(m_bridge.Last(api), code, data);
        Step(2);
    }

    ScriptedBridge& m_bridge = ScriptedBridge::Install();
};

TEST_F(DemoTest, ThePatternPageSendsItsCommand) {
    Open<TestPattern>();
    Click("按钮");
    EXPECT_EQ(m_bridge.Last("func").Param["key"], Json("value"));
}

TEST_F(DemoTest, TheChatLoginCarriesTheCredentialAndTheTraceDoesNot) {
    Open<TestMain>();
    LoopbackServer server;
    server.Serve("/sdk/api/login.php", {.Body = R"({"code":1,"content":{"uid":"u7","token":"proof"}})"});
    PlatformSetting::I().LoginCheckServer = server.Url();
    Reply("setCallbackInitState", 1);
    Reply("heskchat_init", 1);
    Reply("setCallbackLoginState", 1, R"({"uid":"u7","ext":"proof"})");
    ASSERT_TRUE(RunUntil([this] { return !m_bridge.Sent("logLoginFinish").empty(); }));
    Step(2);
    Click("Tolva聊天社交插件");

    const Json login = m_bridge.Last("login").Param;
    EXPECT_EQ(login["roleName"], Json("角色7"));
    EXPECT_THAT(login["oauthData"].AsString(), HasSubstr("proof"));
    EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("proof"))));
}

TEST_F(DemoTest, TheSdksScreensGetTheirAnswers) {
    Open<TestChatSDKUI>();
    const std::pair<const char*, const char*> nicks[] = {{"ab", "-1"}, {"努尔儿", "1"}, {"😀😀😀😀", "1"}, {"😀😀😀😀a", "-1"}};
    for (const auto& [nick, code] : nicks) {
        Reply("setSocialUIListener", 1,
              fmt::format(R"({{"action":"social_click_modify_username","user":{{"nick":"{}"}}}})", nick));
        EXPECT_EQ(m_bridge.Last("backSocialUIListener").Param["code"], Json(code)) << nick;
    }
    Reply("setProviderListener", 1, R"({"action":"addrSetter"})");
    const Json places = Json::Parse(m_bridge.Last("backProviderListener").Param["data"].AsString());
    EXPECT_EQ(places["list"].AsArray().size(), 10u);
}

TEST_F(DemoTest, TheChatPageShowsConversationsAndTalksOncePerPress) {
    m_bridge.Answers["getRecents"] = R"([{"toId":"g","toName":"Harbour","content":"Ferry at six","chatType":2}])";
    m_bridge.Answers["getMsgs"] = R"([{"dir":2,"fromName":"Ilan","msgType":3,"attach":{"duration":4,"path":"v.amr"}}])";
    Open<TestChatCustomUI>();
    Reply("observeRecentChange", 1, "{}");
    EXPECT_TRUE(Gui::FindControl("Harbour: Fe..."));
    EXPECT_EQ(m_bridge.Last("getMsgs").Param["chatType"], Json("SINGLE"));
    Click("[语音] 4 秒");
    EXPECT_EQ(m_bridge.Last("startPlayVoice").Param["voicePath"], Json("v.amr"));

    const Vec2 point = Press("按住说话");
    RunFor(1);
    EXPECT_TRUE(m_bridge.Sent("finishRecordVoice").empty());
    Finger(FingerInput::Action::Up, point);
    EXPECT_EQ(m_bridge.Sent("startRecordVoice").size(), 1u);
    EXPECT_EQ(m_bridge.Sent("finishRecordVoice").size(), 1u);
}

TEST_F(DemoTest, ALongTraceLaysOutOnlyItsVisibleEnd) {
    constexpr int LINE_COUNT = 2000;
    for (int line = 1; line <= LINE_COUNT; ++line) {
        Trace(fmt::format("line {}", line));
    }
    Open<TestPattern>();
    Step(3);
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
