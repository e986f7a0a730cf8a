/*
 * Starts the real main scene on prepared saves and checks what the menu offers, asks and reports.
 * The helpers write both stories' progress, restart the game and wait for the menu; the tests then
 * enter a story, answer the dialog, or damage and block files on disk. Dialog texts are compared
 * with the language table, so wording can change without touching the tests. Logged errors are
 * taken right after the step that causes them, since the expected lists are exact.
 */
#include "GameTest.h"
#include "engine/canvas/Text.h"
#include "engine/render/Texture2D.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/language/LanguageManager.h"
#include "services/save/SaveStore.h"
#include "support/ForbiddenFile.h"
#include "ui/menu/MenuHandler.h"
#include "ui/overlays/DialogHandler.h"

namespace Marlo {
namespace {

/// The menu, on a save with a run of each story, and the ways from it into a game.
class EntryTest : public GameTest {
protected:
    // Both runs are saved before the restart in StartAtMenu, so the menu finds them as the
    // progress of an earlier session.
    void OpenMenu(const FlowData& first, const FlowData& second) {
        DeviceCacher::Init(true);
        DeviceCacher::ResetData(FlowMode::Ingame, first);
        DeviceCacher::ResetData(FlowMode::DLC, second);
        StartAtMenu();
    }

    void StartAtMenu() {
        Restart();
        Resources::Override("Settings/BuildSetting", "Environment", "Develop");
        Resources::Override("Settings/DebuggerSetting", "IsRecordPlayerData", "true");
        Resources::Override("Settings/DebuggerSetting", "IsShowMenu", "true");
        Resources::Override("Settings/DebuggerSetting", "IsShowLogo", "false");
        Scenes::Load("_Main");
        // A failed ASSERT leaves this helper and not the test that called it, so the caller's next
        // checks still run and may fail as well.
        ASSERT_TRUE(RunUntil([] { return Main::IsStarted() && UIManager::I()->Outgame; }));
        RunFor(2);
    }

    // Gives the saved position as a flow id whose flow part is 0. Chapter 2, step 3 comes out as
    // 20300, while the first flow of that step is 20301.
    static int SavedStep(FlowMode mode) {
        const FlowData& saved = DeviceCacher::GetBranchData(mode).FlowData;
        return GameFlowId(saved.Chapter, saved.Step, 0).Id;
    }

    /// Whether the dialog is up, asking the question of that text key.
    static bool Asks(const std::string& key) {
        const DialogHandler& dialog = UIManager::I()->Dialog();
        const std::string question = LanguageManager::I().GetMessage(key);
        const auto texts = dialog.GetComponentsInChildren<Text>();
        return dialog.IsShow() &&
               std::ranges::any_of(texts, [&](const Text* text) { return text->GetText() == question; });
    }

    /// Whether the dialog is up, with a text that holds `part`.
    static bool Shows(std::string_view part) {
        // Looks for a part where Asks wants the whole text, because messages with a {path} are
        // shown with the path filled in and no longer equal the table's entry.
        const DialogHandler& dialog = UIManager::I()->Dialog();
        const auto texts = dialog.GetComponentsInChildren<Text>();
        return dialog.IsShow() &&
               std::ranges::any_of(texts, [&](const Text* text) { return text->GetText().find(part) != npos; });
    }
    // The functions above can use this name although it is declared below them, as member function
    // bodies are compiled with the whole class in view.
    static constexpr std::size_t npos = std::string::npos;

    /// Enters the second story and waits for the dialog, or for the game when none is asked.
    void EnterSecondStory() {
        Main::I()->TriggerDLCStart(0, [this] { ++m_cancelled; });
        RunFor(1);
    }
    static void Answer(bool isYes) {
        DialogHandler& dialog = UIManager::I()->Dialog();
        isYes ? dialog.TriggerConfirm() : dialog.TriggerCancel();
    }

    int m_cancelled = 0;
};

TEST_F(EntryTest, TheSaveChoosesTheStoryToResume) {
    struct Case {
        FlowData First;
        FlowData Second;
        FlowMode Mode;
        // The flow that is current at the menu: 80201 is chapter 8, step 2, flow 1.
        int Flow;
        // What SavedStep gives for the main story after the menu has started, which differs from
        // First when that step does not exist.
        int SavedFirst;
    };
    // The main story is offered once it has progress, even if the second has some too, as in the
    // third row. The second comes up when the main story stands at its very beginning. With no
    // progress in either, the main story is chosen.
    const Case cases[] = {
        {FlowData(Chapter::Ch1), FlowData(Chapter::DLC2, 2), FlowMode::DLC, 80201, 10100},
        {FlowData(Chapter::Ch1), FlowData(FlowMode::DLC), FlowMode::Ingame, 10101, 10100},
        {FlowData(Chapter::Ch2, 3), FlowData(Chapter::DLC2, 2), FlowMode::Ingame, 20301, 20300},
        // The table has no such step, so the main story starts again, and the second is the one in progress.
        {FlowData(Chapter::Ch5, 40), FlowData(Chapter::DLC2, 2), FlowMode::DLC, 80201, 10100},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(GameFlowId(test.First.Chapter, test.First.Step, 0).Id);
        OpenMenu(test.First, test.Second);
        if (test.First.Step == 40) {
            EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
        }
        EXPECT_EQ(Main::I()->CurrentMode(), test.Mode);
        EXPECT_EQ(Flow(), test.Flow);
        EXPECT_EQ(SavedStep(FlowMode::Ingame), test.SavedFirst);
    }
}

TEST_F(EntryTest, TheSecondStoryAsksBeforeItEndsAMainStoryRun) {
    OpenMenu(FlowData(Chapter::Ch2, 3), FlowData(FlowMode::DLC));
    EnterSecondStory();
    ASSERT_TRUE(Asks("Dialog/NewDLC"));
    Answer(false);
    RunFor(1);
    // A refusal calls the callback once and leaves the main run at 20300. Confirming, further
    // down, is what resets it to 10100.
    EXPECT_EQ(m_cancelled, 1);
    EXPECT_FALSE(UIManager::I()->Dialog().IsShow());
    EXPECT_EQ(SavedStep(FlowMode::Ingame), 20300);

    EnterSecondStory();
    ASSERT_TRUE(Asks("Dialog/NewDLC"));
    Answer(true);
    ASSERT_TRUE(RunUntil([] { return Main::I()->IsPlaying(); }));
    EXPECT_EQ(Main::I()->CurrentMode(), FlowMode::DLC);
    // Dividing by 10000 leaves the chapter, so a flow such as 70101 gives 7, the second story's
    // first chapter.
    EXPECT_EQ(Flow() / 10000, 7);
    EXPECT_EQ(SavedStep(FlowMode::Ingame), 10100);
}

TEST_F(EntryTest, ASecondStoryRunIsOfferedFirstAndCanBeStartedAnew) {
    OpenMenu(FlowData(Chapter::Ch1), FlowData(Chapter::DLC2, 2));
    EnterSecondStory();
    ASSERT_TRUE(Asks("Dialog/ContinueDLC"));
    Answer(false);
    // Refusing to continue is not yet a cancel: the dialog closes and comes back with the question
    // about a new run. Refusing that as well calls the callback, once for both answers, and the
    // saved run stays at 80200.
    RunFor(2);
    ASSERT_TRUE(Asks("Dialog/NewDLC"));
    Answer(false);
    RunFor(1);
    EXPECT_EQ(m_cancelled, 1);
    EXPECT_EQ(SavedStep(FlowMode::DLC), 80200);

    EnterSecondStory();
    ASSERT_TRUE(Asks("Dialog/ContinueDLC"));
    Answer(true);
    ASSERT_TRUE(RunUntil([] { return Main::I()->IsPlaying(); }));
    EXPECT_EQ(Flow(), 80201);
}

TEST_F(EntryTest, WithNoRunTheSecondStoryStartsWithoutAsking) {
    OpenMenu(FlowData(Chapter::Ch1), FlowData(FlowMode::DLC));
    EnterSecondStory();
    // The main story stands at its first step and the second has no run, so nothing would be lost
    // and no question is due.
    EXPECT_FALSE(UIManager::I()->Dialog().IsShow());
    ASSERT_TRUE(RunUntil([] { return Main::I()->IsPlaying(); }));
    EXPECT_EQ(Flow(), 70101);
}

TEST_F(EntryTest, DamageIsToldOnceAtTheMenuWithWhereTheCopyIsAndThePicturesStay) {
    // A step that the story does not have, and then a file that is no save at all.
    DeviceCacher::Init(true);
    DeviceCacher::ResetData(FlowMode::Ingame, FlowData(Chapter::Ch2, 40));
    const Path picture = DeviceCacher::ExternalSavefileDirectory() / "Kitchen_NPCTex.png";
    Files::Replace(picture, "painted");
    StartAtMenu();
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("damaged")));
    const std::string told = LanguageManager::I().GetMessage("Dialog/SaveDamaged");
    // The part before the placeholder is the same whatever path is filled in. If the message had
    // no {path}, find would give npos, substr would return the whole text, and the size check
    // below would fail.
    const std::string opening = told.substr(0, told.find("{path}"));
    ASSERT_LT(opening.size(), told.size());
    // The first round looks at the copy made of the impossible step. The save is then overwritten
    // with text in no known format and the menu started again, which gives the second round its
    // copy. The new name matters: the earlier copy must not be overwritten.
    for (const std::string copy : {".bad", ".bad2"}) {
        SCOPED_TRACE(copy);
        ASSERT_TRUE(RunUntil([&] { return Shows(opening) && Shows(SaveStore::File().string() + copy); }));
        EXPECT_TRUE(std::filesystem::exists(SaveStore::File().string() + copy));
        EXPECT_TRUE(std::filesystem::exists(picture));
        RunFor(1);
        UIManager::I()->Dialog().TriggerClose();
        RunFor(3);
        EXPECT_FALSE(UIManager::I()->Dialog().IsShow()) << "told once";

        Files::Replace(SaveStore::File(), "no save");
        StartAtMenu();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("WRONG FORMAT")));
    }
}

TEST_F(EntryTest, ASaveThatCannotBeOpenedIsToldAtTheMenuWithWhereItIsAndLeftAsItIs) {
    DeviceCacher::Init(true);
    DeviceCacher::ResetData(FlowMode::Ingame, FlowData(Chapter::Ch2, 3));
    // Writes the pending save out now, so that the bytes read next are the complete file to
    // compare with at the end.
    SaveStore::Get().Flush();
    const std::optional<std::string> saved = Files::Read(SaveStore::File());
    {
        const ForbiddenFile forbidden(SaveStore::File());
        // A user such as root can read a file whatever its mode says. The failure cannot be
        // produced then, and the test is skipped.
        if (!forbidden) {
            GTEST_SKIP() << "the mode of a file cannot be made to count here";
        }
        StartAtMenu();
        EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot be read")));
        const std::string told = LanguageManager::I().GetMessage("Dialog/SaveUnreadable");
        const std::string opening = told.substr(0, told.find("{path}"));
        ASSERT_LT(opening.size(), told.size());
        ASSERT_TRUE(RunUntil([&] { return Shows(opening) && Shows(SaveStore::File().string()); }));
        RunFor(1);
        UIManager::I()->Dialog().TriggerClose();
        // Asks for a save while the file still cannot be opened. This must neither raise a second
        // dialog nor write over a save that was never read.
        DeviceCacher::SaveMotion(true);
        RunFor(3);
        EXPECT_FALSE(UIManager::I()->Dialog().IsShow()) << "told once, and the failure with it";
        // The run is ended while the file is still forbidden, so nothing it holds in memory can
        // reach the file once the guard is gone.
        Restart();
    }
    EXPECT_EQ(Files::Read(SaveStore::File()), saved);
    EXPECT_FALSE(std::filesystem::exists(SaveStore::File().string() + ".bad"));
}

TEST_F(EntryTest, AFailedSaveIsToldOnceAndSoIsTheFirstThatWorksAgain) {
    OpenMenu(FlowData(Chapter::Ch2, 3), FlowData(FlowMode::DLC));
    const Path draft = SaveStore::File().string() + ".tmp";
    // A folder with something in it takes the name of the draft file. It cannot be opened for
    // writing as a file, so the save fails until the folder is removed.
    std::filesystem::create_directories(draft / "in the way");
    DeviceCacher::SaveMotion(true);
    ASSERT_TRUE(RunUntil([] { return Shows(LanguageManager::I().GetMessage("Dialog/SaveFailed")); }));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("could not be saved")));
    RunFor(1);
    UIManager::I()->Dialog().TriggerClose();
    RunFor(1);
    // Another save against the same obstacle, with a changed value. It fails silently, because the
    // player has been told already.
    DeviceCacher::SaveMotion(false);
    RunFor(2);
    EXPECT_FALSE(UIManager::I()->Dialog().IsShow()) << "told once";

    std::filesystem::remove_all(draft);
    DeviceCacher::SaveMotion(true);
    EXPECT_TRUE(RunUntil([] { return Shows(LanguageManager::I().GetMessage("Dialog/SaveWorks")); }));
}

TEST_F(EntryTest, APaintingThatCannotBeWrittenIsToldKeptAndWrittenWithTheNext) {
    OpenMenu(FlowData(Chapter::Ch2, 3), FlowData(FlowMode::DLC));
    const Path folder = DeviceCacher::ExternalSavefileDirectory();
    const Path sunflowers = folder / "Sunflowers_NPCTex.png";
    std::filesystem::create_directories(sunflowers / "in the way");
    Texture2D painted(8, 4);
    painted.Fill(Color32(200, 40, 40, 255));
    RenderTextureHelper::SaveTex2DPNG(painted, sunflowers);
    painted.Fill(Color32(0, 0, 0, 255));  // The file is to keep the painting as it was when saved.
    ASSERT_TRUE(RunUntil([] { return Shows(LanguageManager::I().GetMessage("Dialog/PaintingFailed")); }));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("Sunflowers_NPCTex.png is not written")));
    RunFor(1);
    UIManager::I()->Dialog().TriggerClose();
    RunFor(3);
    EXPECT_FALSE(UIManager::I()->Dialog().IsShow()) << "told once";

    std::filesystem::remove_all(sunflowers);
    // Saving a second painting also brings the first one, kept since its failure, to the disk. No
    // call here asks for the first again.
    RenderTextureHelper::SaveTex2DPNG(painted, folder / "Meadow_NPCTex.png");
    EXPECT_TRUE(RunUntil([] { return Shows(LanguageManager::I().GetMessage("Dialog/PaintingWorks")); }));
    // Sunflowers must have red 200, its colour when it was saved, although the same texture was
    // painted black right afterwards. Meadow was saved from the black texture and has 0.
    for (const auto& [file, red] : {std::pair{sunflowers, 200}, std::pair{folder / "Meadow_NPCTex.png", 0}}) {
        SCOPED_TRACE(file.filename().string());
        EXPECT_EQ(RenderTextureHelper::LoadTex2D(file)->GetPicture().At(0, 0).r, red);
    }
}

TEST_F(EntryTest, AGameLeftWhileItIsStillBeingEnteredGoesBackToAMenuThatWorks) {
    // A chapter's title is entered over black, which takes a few seconds after the game is up.
    OpenMenu(FlowData(Chapter::Ch2), FlowData(FlowMode::DLC));
    // The second round starts a game from the menu that the first one came back to, which shows
    // that this menu still works.
    for (int round = 0; round < 2; ++round) {
        SCOPED_TRACE(round);
        Main::I()->GameStart_Record();
        // Stops at the moment when the game is already playing, its mask is fully black and the
        // menu set still exists. Leaving has to cope with both sets at once.
        ASSERT_TRUE(RunUntil([] { return Main::I()->IsPlaying() && UIManager::I()->Ingame->Mask().Alpha() == 1; }));
        ASSERT_TRUE(UIManager::I()->Outgame) << "still being entered";
        Main::I()->GoHome();
        RunFor(0.5f);
        Answer(true);
        ASSERT_TRUE(RunUntil([] { return !UIManager::I()->Ingame && UIManager::I()->Outgame; }));
        RunFor(3);
        ASSERT_TRUE(UIManager::I()->Outgame && UIManager::I()->Outgame->Menu);
        EXPECT_TRUE(UIManager::I()->Outgame->Menu->Owner().IsActive());
        // Inactive objects are counted too, so a second menu set that was merely hidden would be
        // found.
        EXPECT_EQ(UIManager::I()->GetComponentsInChildren<OutgameUI>(Inactive::Include).size(), 1)
            << "the menu set left behind";
        EXPECT_FALSE(Main::I()->IsPlaying());
    }
}

TEST_F(EntryTest, ADebugStartBeginsAtItsFlowWithTheGroupsBeforeItPassed) {
    WriteAsset("Settings/GameFlowSetting.json", R"({"type": "GameFlowSetting", "Infos": [
        {"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Notebook", "IsAuto": true},
        {"GameFlowId": 10201, "Type": "NPC_Click", "Value": "Studio/Notebook", "IsAuto": true},
        {"GameFlowId": 10202, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true},
        {"GameFlowId": 10203, "Type": "NPC_Click", "Value": "Studio/Geranium", "IsAuto": true}]})");
    Restart();
    Resources::Override("Settings/BuildSetting", "Environment", "Develop");
    // 10203 has two flows before it in its own step and one in the step before. If they did not
    // count as passed, they would be listed as current beside it.
    Resources::Override("Settings/DebuggerSetting", "DebugGameFlowId", "10203");
    Scenes::Load("_Main");
    ASSERT_TRUE(RunUntil([] { return Main::IsStarted() && Main::I()->IsPlaying(); }));
    RunFor(1.1f);
    EXPECT_THAT(Main::I()->Flows().CurrentFlows(), testing::ElementsAre(GameFlowId(10203)));
}

TEST_F(EntryTest, ADebugStartAtAFlowThatIsNoNumberIsRefusedAsItIsGiven) {
    // Covers text without digits, digits with a letter behind them, a negative number, zero, and a
    // value above 2147483647, the largest that a 32-bit int can hold.
    for (const char* id : {"abc", "203x", "-5", "0", "99999999999"}) {
        SCOPED_TRACE(id);
        EXPECT_THROW(Resources::Override("Settings/DebuggerSetting", "DebugGameFlowId", id), ContentError);
    }
    EXPECT_NO_THROW(Resources::Override("Settings/DebuggerSetting", "DebugGameFlowId", ""));
}

}  // namespace
}  // namespace Marlo
