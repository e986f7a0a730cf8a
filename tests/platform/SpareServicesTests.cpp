/*
 * Exercises several unrelated services through their public calls and judges them by scene state,
 * posted requests and log lines. Waiting calls return tasks, which the tests hold while they run
 * frames and then check for completion. The fixture keeps a mark in the log so that a test can
 * look at just the lines added since its last look.
 */
#include <algorithm>
#include <functional>

#include "engine/canvas/Button.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/system/Device.h"
#include "game/Main.h"
#include "platform/PlatformSetting.h"
#include "platform/analytics/GoogleDataCollector.h"
#include "platform/dorva/DorvaDemoListeners.h"
#include "platform/dorva/DorvaRecords.h"
#include "platform/dorva/DorvaUIController.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

// What this edition carries but never opens: the second publisher's screen and listeners, the spreadsheet
// collector, the account table and the login server's self-test.

namespace Marlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class SpareServices : public EngineTest {
protected:
    /// The lines logged since the last call.
    std::vector<std::string> TakeLines() {
        // Copies from the mark to the end before the mark moves. The log must not shrink during a
        // test, or the start of the range would lie past its end.
        std::vector<std::string> lines(LogLines().begin() + long(m_seenLines), LogLines().end());
        m_seenLines = LogLines().size();
        return lines;
    }

    // Number of log lines already handed out; the collector test also reads it to wait for new
    // ones.
    std::size_t m_seenLines = 0;
};

TEST_F(SpareServices, TheSecondPublishersScreenWaitsForEachPress) {
    // The component's members are paths below the root. The hint is a label inside its button,
    // which is why the login button is found by going up from the label.
    SceneObject& root = Make(R"({"name": "Login", "children": [
        {"name": "Start", "Button": {}, "children": [{"name": "Label", "Text": {}}]},
        {"name": "HintButton", "Button": {}, "children": [{"name": "Hint", "Text": {}}]},
        {"name": "Mask", "Image": {}}],
        "DorvaUIController": {"PressToStart": "Start", "LoginHint": "HintButton/Hint", "Mask": "Mask"}})");
    auto& screen = *root.GetComponent<UI::DorvaUIController>();
    Button& start = *screen.PressToStart;
    Button& login = *screen.LoginHint->GetComponentInParent<Button>();
    // The JSON leaves both objects active, so the component itself must have hidden them, before
    // Init is called.
    EXPECT_FALSE(start.Owner().IsActive() || screen.LoginHint->Owner().IsActive());

    screen.Init();
    // The task is kept, not awaited: half a second later the hint is up and the button takes
    // presses, but the task must still be waiting.
    Task<> clicked = screen.WaitForLoginClick();
    RunFor(0.5f);
    EXPECT_TRUE(screen.LoginHint->Owner().IsActive() && login.IsInteractable() && !clicked.IsDone());
    screen.OnLoginClicked();
    ASSERT_TRUE(RunUntil([&] { return clicked.IsDone(); }));
    // The button is switched off once the press is taken, so a second press cannot start another
    // login.
    EXPECT_FALSE(login.IsInteractable());

    Task<> pressed = screen.WaitPressToStart();
    RunFor(1);
    EXPECT_TRUE(start.Owner().IsActive() && start.IsInteractable());
    EXPECT_FLOAT_EQ(start.GetComponentInChildren<Text>()->Alpha(), 1);
    start.OnClick.Invoke();
    // A second press in the same frame must not disturb the wait, which still ends with the button
    // switched off.
    start.OnClick.Invoke();
    ASSERT_TRUE(RunUntil([&] { return pressed.IsDone(); }));
    EXPECT_FALSE(start.IsInteractable());

    screen.DoFade(0.5f);
    // The mask is at 0 straight after the call, before a frame has run, and has reached 1 a second
    // later.
    EXPECT_FLOAT_EQ(screen.Mask->Alpha(), 0);
    RunFor(1);
    EXPECT_FLOAT_EQ(screen.Mask->Alpha(), 1);
    screen.Close();
    EXPECT_FALSE(root.IsActive());
    // The matcher compares a whole line, so the logged spelling has to stay exactly as written
    // here.
    EXPECT_THAT(LogLines(), testing::Contains("PessToStart"));
}

TEST_F(SpareServices, TheSecondPublishersRecordsReadAndItsListenersSpeak) {
    using namespace Dorva;
    const auto user = MTolvaDorvaUser::from(R"({"uid": "7", "state": "new", "accountType": "phone"})");
    EXPECT_EQ(user.uid + user.state + user.accountType, "7newphone");
    EXPECT_EQ(MTolvaDorvaFail::from(R"({"code": -3, "message": "no"})").code, -3);
    EXPECT_TRUE(MTolvaDorvaPhoneBindStatus::from(R"({"isBinding": true})").isBinding);
    EXPECT_EQ(MTolvaDorvaPrePayRespon::from(R"({"orderID": "A1"})").orderID, "A1");
    // An object is read by its member, a bare number is taken as the code itself, and other text
    // gives 0. Both texts that are not objects are logged as failures, even though 5 still yields
    // its code.
    for (const auto& [text, code] : {std::pair{R"({"code": 2})", 2}, {"5", 5}, {"busy", 0}}) {
        EXPECT_EQ(MTolvaDorvaGameProtocolStatus::from(text).code, code) << text;
    }
    EXPECT_THAT(TakeLines(), ElementsAre("Json Fail->MTolvaDorvaGameProtocolStatus:5",
                                         "Json Fail->MTolvaDorvaGameProtocolStatus:busy"));

    LoginListenerImp().onLoginFail(4, "gone");
    PrePayListenerImp().onFail(1, "x");
    CheckPhoneBindListnerImp().onPhoneBindStatus(false);
    BindPhoneListenerImp().onBindPhoneSuccess();
    OnlineCustomerServiceListenerImp().onClose();
    // Whole lines are compared, so the missing space in "1message" is part of the expected text.
    // The lines of the record checks were taken above and cannot appear here.
    EXPECT_THAT(TakeLines(),
                ElementsAre("[DorvaSDK Vellix Demo] LoginFail, code: 4 message: gone",
                            "[DorvaSDK Vellix Demo] Prepay check fail, code: 1message: x",
                            "[DorvaSDK Vellix Demo] No phone binded", "[DorvaSDK Vellix Demo] Bind phone success.",
                            "[DorvaSDK Vellix Demo] Online customer service did close."));

    WriteAsset("Scenes/LoginSence.scene.json", R"({"objects": [{"name": "LoginPage"}]})");
    WriteAsset("Scenes/AfterLoginSence.scene.json", R"({"objects": [{"name": "Welcome"}]})");
    // The listener is a temporary that is gone when this statement ends, so the scene change
    // finishing in the later steps cannot depend on it.
    PreConfigListenerImp().onLastLoginUser(nullptr);
    Step(2);
    EXPECT_TRUE(Scenes::Find("LoginPage"));
    LoginListenerImp().onLoginSuccess(user);
    Step(2);
    // The new scene must replace the login scene, not be added beside it.
    EXPECT_TRUE(Scenes::Find("Welcome") && !Scenes::Find("LoginPage"));
    EXPECT_THAT(TakeLines(), testing::IsSupersetOf({"[DorvaSDK Vellix Demo] No last login user!",
                                                    "[DorvaSDK Vellix Demo] LoginSuccess, user state: new"}));
}

TEST_F(SpareServices, TheSpreadsheetCollectorPostsItsRowsAndLogsAFailure) {
    LoopbackServer server;
    server.Serve("/rows", {});
    PlatformSetting::I().SpreadsheetUrl = server.Url("/rows");
    Analytics::GoogleDataCollector::I()->Test();
    // "Send data!" marks a post that succeeded: the failing post further down logs its start and
    // its error without this line. Two of them mean both rows have been answered.
    ASSERT_TRUE(RunUntil([&] { return std::ranges::count(LogLines(), "Send data!") == 2; }));
    auto rows = server.Requests();
    ASSERT_EQ(rows.size(), 2u);
    // The two posts are in flight together, so the server may hear either first.
    std::ranges::sort(rows, std::greater(), [](const auto& row) { return row.Fields.at("p2"); });
    // The descending sort on p2 puts Kettle before Easel, so the row at index 0 is known. The
    // collector fills in p1 with the device's name.
    const std::map<std::string, std::string> first{{"sheetName", "Sheet2"},
                                                   {"p1", Device::Current().Name()},
                                                   {"p2", "Kettle"},
                                                   {"p3", "1"},
                                                   {"p4", "2"},
                                                   {"p5", "3"}};
    EXPECT_EQ(rows[0].Fields, first);
    // Checked on the raw body, since a map of fields cannot show that the sheet name was sent
    // first. The prefix is 17 characters long.
    EXPECT_EQ(rows[0].Body.substr(0, 17), "sheetName=Sheet2&");
    // Joined, the two fields give just "Easel", so the sheet name was sent but empty; at() would
    // throw if the field were absent.
    EXPECT_EQ(rows[1].Fields.at("sheetName") + rows[1].Fields.at("p2"), "Easel");

    server.Serve("/rows", {.Status = 500});
    // Called for its effect on the mark, so that the lines of the first two posts are left out of
    // the check below.
    TakeLines();
    Analytics::GoogleDataCollector::I()->SendData("Sheet1", "Lamp", "", "", "");
    // Waits for two new lines: with the mark at 10, the log must hold at least 12.
    ASSERT_TRUE(RunUntil([&] { return LogLines().size() > m_seenLines + 1; }));
    EXPECT_THAT(TakeLines(), ElementsAre("Start Sending", HasSubstr("500")));
}

TEST_F(SpareServices, TheAccountTableFindsARowByItsExactName) {
    // With no table written yet, the lookup finds nothing and does not throw. The same name is
    // found below, so the absence is not remembered.
    EXPECT_FALSE(Main::GetCNInfo("ada"));
    WriteAsset("CN/CNSetting.csv",
               "Name,Password,Current,Pass,IsPass,Desc1,Desc2\n"
               "ada,pw,3,2,true,first,second\n"
               "Bo,pw2\n");
    const auto ada = Main::GetCNInfo("ada");
    ASSERT_TRUE(ada);
    EXPECT_EQ(ada->Password + ada->Desc1 + ada->Desc2, "pwfirstsecond");
    EXPECT_EQ(std::tuple(ada->CurrentChapter, ada->PassChapter, ada->IsPass), std::tuple(3, 2, true));
    const auto bo = Main::GetCNInfo("Bo");
    ASSERT_TRUE(bo);
    EXPECT_EQ(std::tuple(bo->Password, bo->CurrentChapter, bo->IsPass, bo->Desc2), std::tuple("pw2", 0, false, ""));
    // Names are matched with their case, and the heading row does not count as an account.
    EXPECT_FALSE(Main::GetCNInfo("bo") || Main::GetCNInfo("Name"));
}

TEST_F(SpareServices, TheLoginServersSelfTestPostsTheTestIdentity) {
    LoopbackServer server;
    // The answer carries a recognisable text so that the last check can prove the reply's body
    // stays out of the log.
    server.Serve("/login_verify", {.Body = R"({"content": "secret answer"})"});
    PlatformSetting& setting = PlatformSetting::I();
    setting.LoginVerifyServer = server.Url();
    setting.TestUserName = "tester";
    setting.TestUserId = "9";
    setting.TestUserExt = "proof";
    Scenes::Load("_Main");
    // Main::I() is used on the next line, so the scene needs these frames to come up first.
    Step(2);
    Task<> test = Main::I()->TestServer();
    ASSERT_TRUE(RunUntil([&] { return test.IsDone(); }));
    ASSERT_EQ(server.Requests().size(), 1u);
    // The body is compared as text, which fixes the member names, their order and the absence of
    // spaces.
    EXPECT_EQ(server.Requests()[0].Body, R"({"name":"tester","uid":"9","ext":"proof"})");
    EXPECT_THAT(LogLines(), testing::Contains(HasSubstr("Login verify test: status 200")));
    EXPECT_THAT(LogLines(), testing::Not(testing::Contains(HasSubstr("secret"))));
}

}  // namespace
}  // namespace Marlo
