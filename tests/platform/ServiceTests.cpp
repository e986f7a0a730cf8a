/*
 * Drives the achievement table, the version check and the gift page with inputs the tests write
 * themselves: asset files, a settings file and replies from a loopback server. Outcomes are read
 * from the log, the verdict, the page's visibility and the addresses the simulated device was
 * asked to open.
 */
#include "engine/system/SimulatedDevice.h"
#include "platform/PlatformSetting.h"
#include "platform/achievements/AchievementManager.h"
#include "platform/screens/PreRegistrationHandler.h"
#include "services/settings/SettingManager.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"

namespace Marlo {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using PlatformServiceTest = EngineTest;

TEST_F(PlatformServiceTest, AnAchievementChainCompletesOnce) {
    // The rows stand in reverse order of dependency, so completing A must go on to B and then C; a
    // single pass down the table would miss C.
    WriteAsset("Settings/AchievementSetting.json", R"({"type": "AchievementSetting", "Infos": [
        {"Key": "C", "IsAutoCompleted": true, "Dependencies": ["B"]},
        {"Key": "B", "IsAutoCompleted": true, "Dependencies": ["A"]}, {"Key": "A"}]})");
    // This call comes before Init, and A is set twice more below, yet its completion may be logged
    // just once.
    AchievementManager::Set("A");
    AchievementManager::Init();
    for (const char* key : {"A", "A", "Unknown"}) {
        AchievementManager::Set(key);
    }
    std::vector<std::string> completed = LogLines();
    // Other log lines are removed so that ElementsAre can pin the completions and their order
    // exactly.
    std::erase_if(completed, [](const std::string& line) { return !line.starts_with("Set achievement"); });
    EXPECT_THAT(completed, ElementsAre("Set achievement : A", "Set achievement : B", "Set achievement : C"));
    // The four calls to Set may produce one error between them.
    EXPECT_EQ(TakeErrors().size(), 1u);
}

TEST_F(PlatformServiceTest, TheVersionGateGivesEachVerdict) {
    struct Case {
        BuildEnvironment Environment;
        bool IsOnline;
        const char* Values;
        VerifyResult Verdict;
    };
    using enum BuildEnvironment;
    // The allowed version separates a reminder from a forced update: 9.0.0 is newer than the
    // running build in both rows, but 0.9.0 still admits that build and 8.0.0 does not. Release
    // rows use keys with Android in them, Demo and Test rows use Common. Unreadable settings let a
    // Release build in, and an environment outside the enumerators used here gives Unknown.
    const Case cases[] = {
        {Release, true, R"({"Daskel_Android_CurrentVersion": "1.0.0"})", VerifyResult::EnterGame},
        {Release, true, R"({"Daskel_Android_CurrentVersion": "9.0.0", "Daskel_Android_AllowedVersion": "0.9.0"})",
         VerifyResult::ReminderUpdate},
        {Demo, true, R"({"Common_Demo_CurrentVersion": "9.0.0", "Common_Demo_AllowedVersion": "8.0.0"})",
         VerifyResult::ForcedUpdate},
        {Test, true, R"({"Common_Test_CurrentVersion": "9.0"})", VerifyResult::ExitGame},
        {Test, false, "{}", VerifyResult::NoNetwork},
        {Release, true, "garbage", VerifyResult::EnterGame},
        {BuildEnvironment(9), true, "{}", VerifyResult::Unknown},
    };
    const Path file = TempFolder() / "remote.json";
    // The source is a plain file path, so swapping the file's content is enough to change the
    // settings between cases.
    PlatformSetting::I().RemoteConfigSource = file.string();
    for (const Case& each : cases) {
        Files::Replace(file, each.Values);
        SettingManager::I().Debugger().BuildSetting->Environment = each.Environment;
        Runtime::Service<SimulatedDevice>().Traits.IsOnline = each.IsOnline;
        // A new component for every case keeps an earlier verdict from passing for this one.
        auto& config = SceneObject::Create("Config").AddComponent<RemoteConfig>();
        bool isKnown = false;
        config.FetchConfigs(true, [&isKnown] { isKnown = true; });
        // The verdict is read after the callback has reported, not straight after the fetch is
        // started.
        ASSERT_TRUE(RunUntil([&] { return isKnown; }));
        EXPECT_EQ(config.VerifyResult, each.Verdict) << each.Values;
    }
}

TEST_F(PlatformServiceTest, TheGiftPageOpensOnlyWithAProperReplyAndEscapesItsCode) {
    LoopbackServer server;
    auto& page = *Make(R"({"name": "Gift", "template": "UI/Account/Gift"})").GetComponent<PreRegistrationHandler>();
    const auto isOpen = [&page] { return page.Owner().Find("Page")->IsActive(); };
    page.Init();

    // An endpoint from the remote settings never reaches the device's files, even one holding a proper reply.
    const Path reply = TempFolder() / "reply.json";
    // The reply is a proper one, so the refusal of the file address is what has to keep the page
    // shut.
    Files::Replace(reply, R"({"whatsAppGiftCode": "from a file"})");
    page.SetURL({"", "", "file://" + reply.string(), "", ""});
    page.Show("42", {});
    RunFor(2);
    EXPECT_FALSE(isOpen());
    EXPECT_THAT(LogLines(), Contains(HasSubstr("must start with http:// or https://")));

    // The third address receives the serial number, and {0} in the fourth is replaced by the gift
    // code.
    page.SetURL({"", "", server.Url("/redeem"), "https://example.com/?code={0}", "mailto:someone@example.com"});
    const LoopbackServer::Response replies[] = {
        {500, "{}", {}}, {200, "<html>", {}}, {200, R"({"whatsAppGiftCode": "a&b"})", {}}};
    for (const auto& reply : replies) {
        // Checked at the top of the loop, this covers the reply of the pass before: the third pass
        // shows that the HTML reply opened nothing. The last reply is checked after the loop.
        EXPECT_FALSE(isOpen());
        server.Serve("/redeem", reply);
        page.Show("42", {});
        RunFor(2);
    }
    EXPECT_TRUE(isOpen());
    EXPECT_EQ(server.Requests().back().Body, "SerialNumber=42");
    page.TriggerOpenStickerPage();
    page.TriggerOpenVarselPage();
    // The code a&b must arrive as a%26b, because a bare ampersand would end the query value after
    // a. Two triggers were pulled but one address was opened, so the mailto address stays
    // unopened.
    EXPECT_THAT(Runtime::Service<SimulatedDevice>().OpenedUrls, ElementsAre("https://example.com/?code=a%26b"));
}

}  // namespace Marlo
