/*
 * Plays the login from the first frame to the menu, and out of it again, by tapping the real
 * screens. Most tests set the server's answers, call Boot, wait for the agreement screen, tap, and
 * then wait for a log line that marks the end of the flow. SDK commands and server requests go
 * into one list, so a test can compare their order across both. A login is checked by the game's
 * own server with a POST and, when that gives no usable answer, by the publisher with a GET. Log
 * lines and requests add up over a whole test, also across a restart.
 */
#include "engine/canvas/Button.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/canvas/Toggle.h"
#include "engine/input/Input.h"
#include "engine/input/physics/BoxCollider2D.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/scene/Template.h"
#include "engine/system/SimulatedDevice.h"
#include "framework/analytics/AnalyticsService.h"
#include "game/Main.h"
#include "game/npc/NPCManager.h"
#include "platform/PlatformSetting.h"
#include "platform/account/HeskSDKController.h"
#include "platform/screens/HeskAgreementController.h"
#include "platform/sdk/HeskSDK.h"
#include "platform/sdk/HeskSDKEnv.h"
#include "platform/sdk/payloads/ResultCodes.h"
#include "platform/sdk/trace/DemoUtil.h"
#include "puzzles/framework/PuzzleBase.h"
#include "services/language/LanguageManager.h"
#include "services/settings/SettingManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/ScriptedBridge.h"
#include "ui/UIManager.h"
#include "ui/widgets/TextHyperlinkListener.h"

namespace Marlo {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

constexpr const char* VERIFY_PATH = "/login_verify";
constexpr const char* CHECK_PATH = "/sdk/api/login.php";
// With every secret that a server may add, none of which may reach the log.
constexpr const char* ACCEPTED =
    R"({"code":1,"content":{"uid":"u7","name":"Noor","token":"server-proof","password":"pass-1",)"
    R"("access_token":"access-2","refresh_token":"refresh-3","sign":"sign-4"},"sign":"sign-5"})";
// Matches a line that holds at least one secret of the answer above. A secret added to the answer
// has to be added here too, or its leak would go unnoticed.
const auto SECRET_IN_LOG = testing::AnyOf(HasSubstr("server-proof"), HasSubstr("pass-1"), HasSubstr("access-2"),
                                          HasSubstr("refresh-3"), HasSubstr("sign-4"), HasSubstr("sign-5"));

/// The real game from its first frame, against a loopback login server.
class AccountFlowTest : public EngineTest {
protected:
    // The servers and the observer are set before the scene loads, so that the commands of the
    // first frames are caught. The list of commands starts empty at each boot, but the count of
    // noted requests is kept, because the server still holds the requests of an earlier start.
    void Boot() {
        m_commands.clear();
        PlatformSetting::I().LoginVerifyServer = m_server.Url();
        PlatformSetting::I().LoginCheckServer = m_server.Url();
        HeskInvoker::Observers().ObserveOnInvoke = {this, [this](const std::string& api, const HeskEntity*) {
                                                        // Requests are noted before the command itself, so a
                                                        // request that came in ahead of a command also
                                                        // stands ahead of it: the POST of a login comes
                                                        // before "setOauthData". A request after the last
                                                        // command stays out of the list until another
                                                        // command follows.
                                                        NoteRequests();
                                                        m_commands.push_back(api);
                                                    }};
        Scenes::Load("_Main");
        Step(2);
    }

    /// Puts what the server received since the last command among the commands.
    void NoteRequests() {
        const std::vector<LoopbackServer::Request> requests = m_server.Requests();
        for (; m_notedRequests < requests.size(); ++m_notedRequests) {
            m_commands.push_back(requests[m_notedRequests].Method + " " + requests[m_notedRequests].Path);
        }
    }

    // Null until the menu set exists and its agreement is active, which lets it serve as the
    // condition of a wait. Callers that use the result directly have to wait for the screen first.
    static HeskAgreementController* Agreement() {
        const auto outgame = UIManager::I()->Outgame;
        return outgame && outgame->HeskAgreementController->HeskAgreement->IsActive()
                   ? outgame->HeskAgreementController.Get()
                   : nullptr;
    }
    // Throws instead of asserting: a fatal assertion would leave just this helper, and the test
    // would go on to use a null screen.
    void AwaitAgreement() {
        if (!RunUntil(Agreement)) {
            throw std::runtime_error("The agreement screen never came");
        }
        RunFor(1);
    }

    // Down and up are pushed with frames between them, so the game sees a press and then a
    // release, and not both in one frame.
    void Tap(Vec2 point) {
        for (const auto action : {FingerInput::Action::Down, FingerInput::Action::Up}) {
            Input::Push(FingerInput{action, point});
            Step(2);
        }
        RunFor(0.3f);
    }
    // Taps where the target's transform stands, seen through the UI camera, so that point has to
    // lie inside the area that reacts.
    void Tap(const Component& target) {
        Tap(CanvasSpace::WorldToScreen(target.GetTransform().Position(), UIManager::I()->Camera()));
    }
    void PressToStart() { Tap(Vec2(640, 300)); }
    // The tap flips the toggle, so this needs a screen on which it is still off. With the toggle
    // already on, it would take the agreement back and the press would start no login.
    void AgreeAndPress() {
        AwaitAgreement();
        Tap(*Agreement()->AgreeToggle);
        PressToStart();
    }

    /// The reason under the start page, or nothing while none is shown.
    static std::optional<std::string> ShownFailure() {
        // Needs the agreement screen to be up, since it reads through Agreement() without a check.
        const SceneObject& failure = *Agreement()->Failure;
        return failure.IsActive() ? std::optional(failure.GetComponentInChildren<Text>()->GetText()) : std::nullopt;
    }
    static std::string Message(const std::string& key) { return LanguageManager::I().GetMessage(key); }

    // The answer travels as a string inside the "content" field, JSON within JSON. Broken text
    // given here therefore still arrives in a readable envelope; to break the envelope itself, a
    // test serves the path directly.
    void ServeAnswer(const std::string& answer) {
        m_server.Serve(VERIFY_PATH, {.Body = Json().Set("content", answer).Dump()});
    }
    long Logged(const std::string& line) const { return std::ranges::count(LogLines(), line); }
    // `times` counts from the start of the test and not from this call: after a first login, a
    // second one is awaited with 2. With 1 the old line would end the wait at once.
    bool AwaitLine(const std::string& line, long times = 1) {
        return RunUntil([&] { return Logged(line) >= times; });
    }
    bool AwaitCommand(const ScriptedBridge& bridge, const std::string& api, std::size_t times = 1) {
        return RunUntil([&] { return bridge.Sent(api).size() >= times; });
    }

    /// Skips the menu, as a developer's start does.
    void BootIntoPuzzle() {
        // The settings have to be in place before Boot, which reads them on its way. The
        // environment stays on Develop afterwards, and a test that needs another one sets it
        // itself.
        DebuggerSetting& debugger = SettingManager::I().Debugger();
        debugger.BuildSetting->Environment = BuildEnvironment::Develop;
        debugger.DebugGameFlowId = "10601";
        Boot();
        RunFor(8);
        NPCManager::I().OnClick("Studio/Easel", nullptr, {});
        RunFor(5);
    }

    LoopbackServer m_server;
    // SDK commands by name, and requests as method and path, such as "POST /login_verify".
    std::vector<std::string> m_commands;
    // How many of the server's requests are in the list already, so that each is added once.
    std::size_t m_notedRequests = 0;
};

TEST_F(AccountFlowTest, AFreshStartAndASecondOneSendTheirCommandsInOrder) {
    ServeAnswer(ACCEPTED);
    Boot();
    AgreeAndPress();
    ASSERT_TRUE(AwaitLine("SDK Flow finished"));
    // A first start sends two commands that the second below does not: "saveSelect", for the
    // agreement given, and "logCreateRole", for a role that is new.
    EXPECT_THAT(m_commands, ElementsAre("setCallbackInitState", "checkUpdate", "hasCutout", "adaptCutout", "saveSelect",
                                        "setCallbackLoginState", "login", "POST /login_verify", "setOauthData",
                                        "logLoginFinish", "logCreateRole", "logEnterGame"));
    // The body is JSON whose "ext" is itself JSON in a string, hence the two parses. The token
    // found there is the SDK's own proof, and it is searched for in the log at the end along with
    // the server's secrets.
    const Json posted = Json::Parse(m_server.Requests().at(0).Body);
    const std::string token = Json::Parse(posted["ext"].AsString())["token"].AsString();
    EXPECT_EQ(HeskSDKEnv::I().HeskRole.roleId, "u7");
    HeskSDKController().AutoFillRoleInfo(HeskUser(R"({"uid": "u8", "name": "Other"})"));
    EXPECT_EQ(HeskSDKEnv::I().HeskRole.roleId, "u7") << "the game's one role stays";

    Restart();
    Boot();
    // No tap on the toggle here: the agreement of the first start is remembered, and a tap would
    // take it back.
    AwaitAgreement();
    PressToStart();
    ASSERT_TRUE(AwaitLine("SDK Flow finished", 2));
    EXPECT_THAT(m_commands,
                ElementsAre("setCallbackInitState", "checkUpdate", "hasCutout", "adaptCutout", "setCallbackLoginState",
                            "login", "POST /login_verify", "setOauthData", "logLoginFinish", "logEnterGame"));
    EXPECT_THAT(LogLines(), Not(Contains(testing::AnyOf(HasSubstr(token), SECRET_IN_LOG))));
    // Shows that the check's outcome does reach the log, so the search for secrets above does not
    // pass on an empty one.
    EXPECT_THAT(LogLines(), Contains("验证结果 -> 成功: uid u7"));
}

TEST_F(AccountFlowTest, SilentServersAreGivenUpWhileFramesGoOnAndARetryGetsIn) {
    constexpr float DRIP_INTERVAL = 0.5f;  // Two bytes a second: never a stall, and never done.
    ServeAnswer(ACCEPTED);
    // The answer is a good one, and trailing spaces do no harm to JSON, so time alone can make it
    // fail. At half a second a byte the hundred spaces take 50 seconds by themselves.
    m_server.Serve(CHECK_PATH, {.Body = std::string(ACCEPTED) + std::string(100, ' '), .DripInterval = DRIP_INTERVAL});
    m_server.Hold(VERIFY_PATH);
    Boot();
    AwaitAgreement();
    Tap(*Agreement()->AgreeToggle);
    auto pressedAt = std::chrono::steady_clock::now();
    // Reads `pressedAt` by reference, so setting it anew before the second press restarts the
    // clock for this and for the check below.
    const auto secondsSincePress = [&] {
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - pressedAt).count();
    };
    // A busy machine can only make what waits on the real clock later, never sooner: the bound above is loose.
    constexpr double LATE_ON_A_BUSY_MACHINE = 10;
    // For 3.5 seconds with 0.6 early, the time since the press has to lie from 2.9 up to, but not
    // including, 13.5.
    const auto expectAfterPress = [&](double seconds, double early) {
        const double since = secondsSincePress();
        EXPECT_GE(since, seconds - early);
        EXPECT_LT(since, seconds + LATE_ON_A_BUSY_MACHINE);
    };
    const auto firstFrame = Time::Frame();
    PressToStart();
    ASSERT_TRUE(AwaitLine("伺服器錯誤，改為直接驗證"));
    expectAfterPress(3.5, 0.6);
    // More than a second's worth of frames ran during the wait, so the request did not block the
    // game's loop.
    EXPECT_GT(Time::Frame() - firstFrame, FRAMES_PER_SECOND);

    // The publisher drips: its GET is given up at its deadline, no one is let in, and the player is told.
    ASSERT_TRUE(RunUntil([&] { return Logged("Handle login : -1") == 1; }, 20));
    expectAfterPress(3 + LoginCheck::PUBLISHER_TIMEOUT, 1);
    EXPECT_FALSE(HeskSDKEnv::I().HasLogin());
    EXPECT_TRUE(Agreement()->AgreeToggle->IsInteractable());
    EXPECT_EQ(ShownFailure(), Message("Account/NoServer"));
    EXPECT_THAT(m_commands, Not(Contains("logEnterGame")));
    // Each also holds for an empty list: errors need not come, but those that do have to be about
    // "setOauthData".
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("setOauthData")));

    // The game's own server is still held, so the retry runs into the same wait again and gets in
    // through the publisher, which now answers at once. The toggle stayed on, so a press is
    // enough.
    m_server.Serve(CHECK_PATH, {.Body = ACCEPTED});
    pressedAt = std::chrono::steady_clock::now();
    PressToStart();
    ASSERT_TRUE(AwaitLine("伺服器錯誤，改為直接驗證", 2));
    expectAfterPress(3.5, 0.6);
    ASSERT_TRUE(AwaitLine("SDK Flow finished"));
    const std::vector<LoopbackServer::Request> requests = m_server.Requests();
    ASSERT_EQ(requests.size(), 4u);
    // The requests come in pairs, a POST to the game's server and then a GET to the publisher: 0
    // and 1 for the first press, 2 and 3 for the retry.
    for (const std::size_t attempt : {0u, 2u}) {
        EXPECT_EQ(requests[attempt].Method + requests[attempt].Path, std::string("POST") + VERIFY_PATH);
        EXPECT_EQ(requests[attempt + 1].Method + requests[attempt + 1].Path, std::string("GET") + CHECK_PATH);
    }
    // The uid and the start of "ext" are sent as percent escapes with small hex digits; another
    // spelling of the same bytes would fail here.
    EXPECT_THAT(requests.back().Target, HasSubstr("&uid=%75%5f%30%30%31&ext=%7b"));
    EXPECT_EQ(HeskSDKEnv::I().HeskRole.roleId, "u7");
    EXPECT_THAT(LogLines(), Not(Contains(testing::AnyOf(HasSubstr("ext="), SECRET_IN_LOG))));
}

TEST_F(AccountFlowTest, AFailedCheckSaysWhyLetsNoOneInAndLeavesTheScreenUsable) {
    Boot();
    AwaitAgreement();
    Tap(*Agreement()->AgreeToggle);
    EXPECT_EQ(ShownFailure(), std::nullopt);
    // The rows depend on their order, because what one serves stays for the next. From the fourth
    // row on the game's server gives no usable answer, so the publisher's decides the reason. The
    // last row points the publisher's address at a dead server, and a row added after it would
    // have to set that address back.
    const std::pair<std::function<void()>, const char*> failures[] = {
        {[&] { ServeAnswer(R"({"code":-1,"msg":"refused"})"); }, "Account/Refused"},
        {[&] { ServeAnswer("{garbage"); }, "Account/Unreadable"},
        {[&] { m_server.Serve(VERIFY_PATH, {.Body = R"({"content":7})"}); }, "Account/Unreadable"},
        {[&] {
             m_server.Serve(VERIFY_PATH, {.Body = "<html>"});
             m_server.Serve(CHECK_PATH, {.Body = "{garbage"});
         },
         "Account/Unreadable"},
        {[&] { m_server.Serve(CHECK_PATH, {}); }, "Account/Unreadable"},
        {[&] { m_server.Serve(CHECK_PATH, {.Status = 403, .Body = "no"}); }, "Account/Refused"},
        {[&] { m_server.Serve(CHECK_PATH, {.Status = 500, .Body = "oops"}); }, "Account/ServerError"},
        {[&] { m_server.Serve(CHECK_PATH, {.Status = 503}); }, "Account/ServerError"},
        {[&] { m_server.Serve(CHECK_PATH, {.Status = 404}); }, "Account/ServerError"},
        {[&] {
             // 2 GiB, or 2147483648 bytes, is one more than a 32-bit int can hold, hence the
             // 64-bit type before the shift.
             m_server.Serve(VERIFY_PATH, {.MadeBytes = std::int64_t{2} << 30});
             m_server.Serve(CHECK_PATH, {.MadeBytes = -1});
         },
         "Account/Unreadable"},
        {[&] { PlatformSetting::I().LoginCheckServer = LoopbackServer::DeadUrl(); }, "Account/NoServer"},
    };
    long attempts = 0;
    for (const auto& [arrange, reason] : failures) {
        SCOPED_TRACE(reason);
        arrange();
        PressToStart();
        // Each attempt adds one such line, so the count has to rise with the rows; waiting for one
        // line would be satisfied by the first attempt for all the later ones.
        ASSERT_TRUE(AwaitLine("Handle login : -1", ++attempts));
        EXPECT_FALSE(HeskSDKEnv::I().HasLogin());
        EXPECT_TRUE(Agreement()->AgreeToggle->IsInteractable());
        EXPECT_EQ(ShownFailure(), Message(reason));
        // Without this, a key that has no text could match a failure shown with an empty text.
        EXPECT_NE(Message(reason), "");
    }
    EXPECT_THAT(m_commands, Not(Contains("logEnterGame")));
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("setOauthData")));

    // This tap takes the agreement back, and a press then starts no login. The next tap gives it
    // again. The publisher's address is still dead, so the login has to come through the game's
    // own server.
    Tap(*Agreement()->AgreeToggle);
    PressToStart();
    EXPECT_FALSE(Agreement()->LoginClicked());
    ServeAnswer(ACCEPTED);
    Tap(*Agreement()->AgreeToggle);
    PressToStart();
    EXPECT_TRUE(AwaitLine("SDK Flow finished"));
}

TEST_F(AccountFlowTest, ALogoutWhileOurServerChecksTheLoginLetsNoOneIn) {
    ServeAnswer(ACCEPTED);
    m_server.Hold(VERIFY_PATH);
    // There is no Boot in this test, so the address is set by hand and the controller is driven
    // directly, without screens.
    PlatformSetting::I().LoginVerifyServer = m_server.Url();
    HeskSDKController controller;
    std::vector<int> answers;
    controller.SetCallbackLoginState([&](int code) { answers.push_back(code); });
    controller.LoginCallback(LoginStateCode::LOGIN_SUCC, "", R"({"uid":"u7","name":"Noor","ext":"proof"})");
    int failures = 0;
    DomainEvents::Register<HeskLoginFailed>({this, [&](const HeskLoginFailed&) { ++failures; }});
    // The logout has to fall while the check is under way. Waiting for the request to arrive makes
    // sure of that; the held path keeps its answer back until the release.
    ASSERT_TRUE(RunUntil([&] { return !m_server.Requests().empty(); }));
    controller.LoginCallback(LoginStateCode::LOGOUT_SUCC, "", std::nullopt);
    m_server.Release(VERIFY_PATH);
    ASSERT_TRUE(RunUntil([&] { return !answers.empty(); }));
    // The answer released is an accepting one, yet the login it belongs to is over, so the caller
    // hears a single failure and no role is filled in.
    EXPECT_THAT(answers, ElementsAre(LoginStateCode::LOGIN_FAIL));
    EXPECT_FALSE(HeskSDKEnv::I().HasLogin());
    EXPECT_EQ(HeskSDKEnv::I().HeskRole.roleId, std::nullopt);
    EXPECT_EQ(failures, 0) << "the screen that the logout brings tells of no failure";
}

TEST_F(AccountFlowTest, ALoginCheckFollowsNoRedirectToAnotherServer) {
    LoopbackServer elsewhere;
    // This server would accept the login on both paths, so a redirect that was followed would show
    // as a login as well as in its list of requests.
    elsewhere.Serve(VERIFY_PATH, {.Body = Json().Set("content", ACCEPTED).Dump()});
    elsewhere.Serve(CHECK_PATH, {.Body = ACCEPTED});
    // A 307 asks for the same method and body again at the new address, so following it would hand
    // the login data to the other server.
    m_server.Serve(VERIFY_PATH, {.Status = 307, .Headers = {{"Location", elsewhere.Url(VERIFY_PATH)}}});
    m_server.Serve(CHECK_PATH, {.Status = 307, .Headers = {{"Location", elsewhere.Url(CHECK_PATH)}}});
    Boot();
    AgreeAndPress();
    ASSERT_TRUE(AwaitLine("Handle login : -1"));
    EXPECT_THAT(m_commands, ElementsAre("setCallbackInitState", "checkUpdate", "hasCutout", "adaptCutout", "saveSelect",
                                        "setCallbackLoginState", "login", "POST /login_verify",
                                        "GET /sdk/api/login.php", "setOauthData"));
    EXPECT_THAT(elsewhere.Requests(), testing::IsEmpty());
    EXPECT_FALSE(HeskSDKEnv::I().HasLogin());
    EXPECT_EQ(ShownFailure(), Message("Account/ServerError"));
    EXPECT_THAT(TakeErrors(), testing::Each(HasSubstr("setOauthData")));
}

TEST_F(AccountFlowTest, ALogoutFromTheMenuAsksForTheAgreementAgain) {
    ServeAnswer(ACCEPTED);
    Boot();
    PlatformSetting::I().PrivacyUrl = "https://example.com/privacy";
    AwaitAgreement();
    Tap(*Agreement()->PrivacyButton);
    EXPECT_THAT(Runtime::Service<SimulatedDevice>().OpenedUrls, ElementsAre("https://example.com/privacy"));
    AgreeAndPress();
    ASSERT_TRUE(AwaitLine("SDK Flow finished"));
    // Gives the game time to go on from the login to the menu before the switch of user is asked
    // for.
    RunFor(20);

    Main::I()->InvokeSwitchUserFlow();
    AwaitAgreement();
    // The agreement given before the logout no longer counts, which is why the toggle has to be
    // tapped again.
    EXPECT_FALSE(Agreement()->AgreementSuccess());
    AgreeAndPress();
    EXPECT_TRUE(AwaitLine("SDK Flow finished", 2));
}

TEST_F(AccountFlowTest, TheAgreementScreenIsReadAsTheGameStartsAndItsBackdropIsOnTheDeviceBeforeItShows) {
    ServeAnswer(ACCEPTED);
    // A running total, so it is read before Boot and the difference is what this start has made.
    const std::int64_t madeBefore = GpuTexture::AllMadePixels();
    Boot();
    // Asked for again, the menu set's template is found among what is loaded, long before the game asks for it.
    const std::size_t loaded = Resources::LoadedCount();
    ASSERT_TRUE(Resources::Load<Template>(UIManager::I()->OutgamePath()));
    EXPECT_EQ(Resources::LoadedCount(), loaded);
    EXPECT_FALSE(Main::IsStarted());

    ASSERT_TRUE(RunUntil(Agreement));
    // Nothing is drawn here, so only what went ahead has memory on the device.
    const auto images = Agreement()->HeskAgreement->GetComponentsInChildren<Image>();
    const auto backdrop =
        std::ranges::find(images, "Backdrop", [](const Image* image) { return image->Owner().Name(); });
    ASSERT_NE(backdrop, images.end());
    const Texture2D& picture = *(*backdrop)->GetSprite()->GetTexture();
    // The other pictures may add to the total, so it is a lower bound. The width is widened before
    // it is multiplied, to keep the product out of int.
    EXPECT_GE(GpuTexture::AllMadePixels() - madeBefore, std::int64_t{picture.Width()} * picture.Height());
}

TEST_F(AccountFlowTest, EveryLinkOfTheSentenceOpensADocumentThatHasAnAddress) {
    ServeAnswer(ACCEPTED);
    Boot();
    PlatformSetting::I().PrivacyUrl = "https://example.com/privacy";
    AwaitAgreement();
    // Just the privacy address has been set, and the buttons of the two documents without one stay
    // hidden.
    EXPECT_FALSE(Agreement()->UserAgreeButton->Owner().IsActive());
    EXPECT_FALSE(Agreement()->ChildPrivacyButton->Owner().IsActive());
    // Taps all over the sentence, on its links and between them.
    const Transform& sentence = Agreement()->AgreementClickListener->GetTransform();
    const Rect area = sentence.LocalRect();
    // 25 places from 0.02 to 0.98 at two heights make 50 taps. They are shares of the sentence's
    // own rectangle, taken through its transform to the screen, so the sweep follows the sentence
    // if it moves.
    for (float across = 0.02f; across < 1; across += 0.04f) {
        for (const float up : {0.3f, 0.7f}) {
            const Vec3 point(area.Min() + area.Size() * Vec2(across, up), 0);
            Tap(CanvasSpace::WorldToScreen(sentence.TransformPoint(point), UIManager::I()->Camera()));
        }
    }
    // Each web view asked for has to have opened the one address that is set. A link to a document
    // without an address would make the two differ, and the check above 0 makes sure that some
    // link was hit.
    const auto shown = std::ranges::count(m_commands, "showWebView");
    EXPECT_GT(shown, 0);
    EXPECT_EQ(Runtime::Service<SimulatedDevice>().OpenedUrls,
              std::vector<std::string>(shown, "https://example.com/privacy"));
}

TEST_F(AccountFlowTest, ANativeSdkIsRetriedAndItsSwitchLogsOutOnce) {
    constexpr const char* LOGIN_DATA = R"({"uid":"u7","name":"Noor","ext":"proof"})";
    // Installed before Boot, so that the first commands go to the script. From here on nothing
    // moves until the test replies to a command.
    ScriptedBridge& bridge = ScriptedBridge::Install();
    bridge.Supported = {"switchUser"};
    ServeAnswer(ACCEPTED);
    Boot();
    ASSERT_TRUE(AwaitCommand(bridge, "setCallbackInitState"));
    // A failed start of the SDK brings up a dialog, and a tap on it sends the same command a
    // second time. The reply of 1 then lets the flow go on to "checkUpdate".
    bridge.Reply(bridge.Last("setCallbackInitState"), -1);
    RunFor(2);
    DialogHandler& dialog = UIManager::I()->Dialog();
    ASSERT_TRUE(dialog.IsShow());
    Tap(*dialog.GetComponentInChildren<BoxCollider2D>());
    ASSERT_TRUE(AwaitCommand(bridge, "setCallbackInitState", 2));
    bridge.Reply(bridge.Last("setCallbackInitState"), 1);
    ASSERT_TRUE(AwaitCommand(bridge, "checkUpdate"));
    bridge.Reply(bridge.Last("checkUpdate"), 1);
    AgreeAndPress();
    EXPECT_FALSE(dialog.IsShow());
    bridge.Reply(bridge.Last("setCallbackLoginState"), 1, LOGIN_DATA);
    ASSERT_TRUE(AwaitLine("SDK Flow finished"));
    RunFor(20);

    Main::I()->InvokeSwitchUserFlow();
    bridge.Reply(bridge.Last("setCallbackLoginState"), 3, LOGIN_DATA);
    ASSERT_TRUE(AwaitLine("Handle switch usr : 3"));
    RunFor(5);
    // One for the agreement given and one more with the switch of user; handling the switch twice
    // would raise the count.
    EXPECT_EQ(bridge.Sent("saveSelect").size(), 2u);

    // The callback of "checkUpdate" still listens after the login. This code makes the game
    // release the SDK, and it is the reply to "release" that leads to the quit.
    bridge.Reply(bridge.Last("checkUpdate"), 4);
    ASSERT_TRUE(AwaitCommand(bridge, "release"));
    bridge.Reply(bridge.Last("release"), 0);
    Step();
    EXPECT_TRUE(Runtime::IsQuitRequested());
}

TEST_F(AccountFlowTest, QuittingInAPuzzleReportsTheFlowAndThePuzzle) {
    BootIntoPuzzle();
    // Develop was needed to get into the puzzle; the restart that follows, and the events it
    // reports, run under Release.
    SettingManager::I().Debugger().BuildSetting->Environment = BuildEnvironment::Release;
    Restart();
    // A file that is not there reads as empty text, so the checks below fail with a message
    // instead of an exception.
    const std::string events = Files::Read(Orvin::Analytics::AnalyticsService::File()).value_or("");
    EXPECT_THAT(events, HasSubstr(R"({"LeaveFlow":"10601"})"));
    EXPECT_THAT(events, HasSubstr(R"({"LeavePuzzle":"Day/OneTouch"})"));
}

TEST_F(AccountFlowTest, ALogoutInAPuzzleLeavesTheGameForAUsableLogin) {
    ServeAnswer(ACCEPTED);
    BootIntoPuzzle();
    // Nobody has logged in yet, as this start skips the menu. The login after the logout is the
    // first one, and no puzzle may be left behind it.
    Main::I()->OnLogout();
    AgreeAndPress();
    EXPECT_TRUE(AwaitLine("SDK Flow finished"));
    EXPECT_FALSE(Main::I()->IsPlaying());
    EXPECT_FALSE(Scenes::FindComponent<PuzzleBase>());
}

}  // namespace Marlo
