#include <sys/resource.h>
#include <sys/wait.h>

#include <csignal>
#include <thread>

#include "engine/system/Base64.h"
#include "services/GameLinks.h"
#include "services/save/DeviceCacher.h"
#include "services/save/PigmentCacher.h"
#include "services/save/SaveStore.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

class Save : public EngineTest {
protected:
    /// Runs `work` in another process, which ends without any clean-up.
    static pid_t Fork(const std::function<void()>& work) {
        const pid_t child = fork();
        if (child == 0) {
            work();
            _exit(0);
        }
        return child;
    }
};

TEST_F(Save, AnotherProcessReadsItAndItUnscramblesToTheDocument) {
    waitpid(Fork([] { DeviceCacher::SaveFlowData(FlowMode::DLC, FlowData(Chapter::DLC2, 3)); }), nullptr, 0);

    std::string text = Files::Read(Files::DataFolder() / "saveData.txt").value();
    for (std::size_t i = 0; i < text.size(); ++i) {
        text[i] ^= SaveSetting::I().CodeWord[i % 39];
    }
    EXPECT_EQ(text, R"({"StringData":[{"Key":"FlowData_DLC","Value":")" +
                        Base64::Encode(R"({"Chapter":8,"Step":3,"PassGroups":[]})") +
                        R"("}],"IntData":[],"FloatData":[],"BoolData":[]})");
    EXPECT_EQ(DeviceCacher::GetChapter(FlowMode::DLC), Chapter::DLC2);
}

TEST_F(Save, KillingTheWriterLeavesTheOldOrTheNewSave) {
    constexpr int KILLS = 200;
    const std::string longText(20000, 'x');
    SaveStore::Get().SetString("text", longText);
    for (int kill = 0; kill < KILLS; ++kill) {
        const int before = SaveStore::Get().GetInt("count");
        const pid_t writer = Fork([before] {
            for (int count = before;; ++count) {
                SaveStore::Get().SetInt("count", count);
            }
        });
        std::this_thread::sleep_for(std::chrono::microseconds(kill * 37 % 5000));
        ::kill(writer, SIGKILL);
        waitpid(writer, nullptr, 0);

        Restart();
        ASSERT_GE(SaveStore::Get().GetInt("count"), before);
        ASSERT_EQ(SaveStore::Get().GetString("text"), longText);
    }
}

TEST_F(Save, AFullDiskLosesNothingThatWasSaved) {
    DeviceCacher::SaveLanguage("English");
    const pid_t writer = Fork([this] {
        const rlimit tenBytes{10, 10};
        std::signal(SIGXFSZ, SIG_IGN);
        setrlimit(RLIMIT_FSIZE, &tenBytes);
        DeviceCacher::SaveLanguage("Lost");
        _exit(static_cast<int>(TakeErrors().size()));
    });
    int status = 0;
    waitpid(writer, &status, 0);
    EXPECT_EQ(WEXITSTATUS(status), 1);
    Restart();
    EXPECT_EQ(DeviceCacher::Language(), "English");
}

TEST_F(Save, ABadFileIsMovedAsideAndABadRecordReadsAsItsDefault) {
    Files::Replace(SaveStore::File(), "not a save");
    SaveStore::Get().SetString("DeviceData", "?");
    EXPECT_EQ(DeviceCacher::DeviceData().MusicVolume, 0.5f);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("SAVE FILE IN WRONG FORMAT"), HasSubstr("DeviceData")));
    EXPECT_EQ(Files::Read(SaveStore::File().string() + ".bad"), "not a save");
}

TEST_F(Save, AWrongCodeWordIsRefused) {
    EXPECT_THROW(Resources::Override("Settings/SaveSetting", "CodeWord", "too short"), ContentError);
}

TEST_F(Save, HalfDonePuzzlesSurviveARestartButNotAReset) {
    DeviceCacher::SaveMainPaintData({{1, 0}});
    DeviceCacher::SaveStreetStateDLC({{{"Street/Baker", 4}}});
    DeviceCacher::SaveAnalyticChapterTime(Chapter::Ch2, 9);
    Restart();
    DeviceCacher::Init(true);
    EXPECT_THAT(DeviceCacher::GameData().MainPaintCache.PreRenderCompleteness, ElementsAre(1, 0));
    EXPECT_EQ(DeviceCacher::GetAnalyticChapterTime(Chapter::Ch2), 9);

    DeviceCacher::ResetData(FlowMode::Ingame);
    Restart();
    EXPECT_TRUE(DeviceCacher::GameData().MainPaintCache.PreRenderCompleteness.empty());
    EXPECT_EQ(ToJson(DeviceCacher::GameDataDLC().StreetNPCDataDLC).Dump(),
              R"({"NPCKeys":["Street/Baker"],"NPCStates":[4]})");
}

TEST_F(Save, WithoutRecordingOnlyTheDevicesRecordsAreWritten) {
    DeviceCacher::SaveFlowData(FlowMode::Ingame, FlowData(Chapter::Ch3));
    DeviceCacher::Init(false);
    EXPECT_TRUE(DeviceCacher::GetBranchData(FlowMode::Ingame).FlowData.IsNewGame(FlowMode::Ingame));
    DeviceCacher::ResetAllDatas();
    DeviceCacher::SavePassChapter(FlowMode::Ingame, Chapter::Ch4);
    DeviceCacher::SavePassChapter(FlowMode::Ingame, Chapter::Ch3);
    Restart();
    EXPECT_EQ(DeviceCacher::IngameChapter(), Chapter::Ch3);
    EXPECT_EQ(DeviceCacher::DeviceData().PassChapter, Chapter::Ch4);
}

TEST_F(Save, AChaptersStartCountsTheEarlierPigmentCinemasAsShown) {
    using enum Chapter;
    const std::vector<std::tuple<FlowMode, Chapter, std::string>> cases{
        {FlowMode::Ingame, Ch1, "......"}, {FlowMode::Ingame, Ch4, "YGRB.."}, {FlowMode::Ingame, Ch6, "YGRBWP"},
        {FlowMode::DLC, DLC1, "......"},   {FlowMode::DLC, DLC2, "YG.BWP"},   {FlowMode::DLC, DLC3, "YGRBWP"}};
    for (const auto& [mode, chapter, expected] : cases) {
        DeviceCacher::ResetData(mode, FlowData(chapter));
        const Json record = ToJson(DeviceCacher::GetPigmentData(mode));
        std::string shown;
        for (const auto& [name, flag] : record.AsObject()) {
            shown += flag.AsBool() ? name.front() : '.';
        }
        EXPECT_EQ(shown, expected);
    }
}

TEST_F(Save, ThePaletteOffersThePigmentsInTheNotebook) {
    FlowMode mode = FlowMode::Unknown;
    GameLinks::Get().CurrentMode = [&mode] { return mode; };
    GameLinks::Get().HasItem = [](const std::string& item) { return item == "PigmentRed"; };
    EXPECT_FALSE(PigmentCacher::ToColorSwitch().ShowRed) << "before a story is chosen";
    EXPECT_EQ(PigmentCacher::GetCinema(PigmentColor::Red), "");

    mode = FlowMode::Ingame;
    EXPECT_TRUE(PigmentCacher::ToColorSwitch().ShowRed);
    EXPECT_FALSE(PigmentCacher::ToColorSwitch().ShowBlue);
    EXPECT_EQ(PigmentCacher::GetPigmentColor("Key"), PigmentColor::Unknown);
}

}  // namespace
}  // namespace Marlo
