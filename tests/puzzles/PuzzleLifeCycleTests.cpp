#include "engine/assets/Resources.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/input/Input.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "engine/system/Screen.h"
#include "game/GameTest.h"
#include "game/npc/NPCManager.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleManager.h"
#include "puzzles/framework/PuzzleOneTouch.h"
#include "puzzles/framework/PuzzleSetting.h"
#include "services/input/InputManager.h"
#include "services/settings/SettingManager.h"
#include "services/views/ViewManager.h"

namespace Marlo {
namespace {

using enum ActionType;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr const char* ONE_TOUCH = "Day/OneTouch";

/// The game, with the one-touch puzzle as one step of its story and a tap on the palette as the other.
class PuzzleLifeCycleTest : public GameTest {
protected:
    void PlayWithPuzzleDue(bool isDue) {
        constexpr const char* PUZZLE = R"("Type": "Puzzle", "Value": "Day/OneTouch", "IsOverPass": true)";
        constexpr const char* PALETTE = R"("Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true)";
        Play(fmt::format(R"({{"GameFlowId": 10101, {}}}, {{"GameFlowId": 10201, {}}})", isDue ? PUZZLE : PALETTE,
                         isDue ? PALETTE : PUZZLE));
    }

    [[nodiscard]] bool IsShown() {
        return RunUntil([] {
            return PuzzleManager::I()->ActivatedPuzzleKey() == ONE_TOUCH && ViewManager::I()->PuzzleView().Opaque();
        });
    }

    void TapScreen() {
        for (const auto action : {FingerInput::Action::Down, FingerInput::Action::Up}) {
            Input::Push(FingerInput{action, Screen::Size() / 2.f, 0});
            Step();
        }
    }

    std::vector<std::string> m_lines;  ///< Keys of the lower lines, in order.
};

TEST_F(PuzzleLifeCycleTest, ASolvedPuzzlePreloadsAtOnceAndEndsAfterItsDelay) {
    PlayWithPuzzleDue(true);
    NPCManager::I().GetHandler("Studio/Easel")->OnClick();
    ASSERT_TRUE(IsShown());
    const float success = PuzzleManager::I()->GetInfo(ONE_TOUCH)->Time.Success;
    const int preloads = Raised(Preload_NextStep, "");

    auto& puzzle = dynamic_cast<PuzzleOneTouch&>(*PuzzleManager::I()->ActivavedPuzzleController());
    puzzle.TriggerOneTouchPuzzleEnd();
    puzzle.TriggerOneTouchPuzzleEnd();
    EXPECT_EQ(Raised(Preload_NextStep, ""), preloads + 1);
    RunFor(success - 0.1f);
    EXPECT_EQ(Raised(Puzzle_End, ONE_TOUCH), 0);
    RunFor(0.2f);
    EXPECT_EQ(Raised(Puzzle_End, ONE_TOUCH), 1);
    EXPECT_TRUE(Reaches(10201));
    EXPECT_TRUE(PuzzleManager::I()->IsPassPuzzle(ONE_TOUCH));
}

struct PreviewCase {
    PuzzleEnterType enterType;
    std::vector<float> taps;  ///< Seconds after it has faded in.
    int pendings;
    int lineEnds;
};

TEST_F(PuzzleLifeCycleTest, APuzzleShownBeforeItsTurnIsLeftAsItsRowSays) {
    using enum PuzzleEnterType;
    const PreviewCase cases[] = {
        {ClickToExit, {0.2f, 0.4f}, 1, 0},
        {CountDownToExit, {0.2f}, 1, 0},
        // The first tap comes before its line, and the second both ends the line and leaves once more.
        {DelayOSAndCountDown, {0.5f, 1.2f}, 2, 1},
    };
    for (const PreviewCase& preview : cases) {
        SCOPED_TRACE(EnumName(preview.enterType));
        PlayWithPuzzleDue(false);
        const auto rows = SettingManager::I().PuzzleInfos();
        PuzzleInfo& row = **std::ranges::find_if(rows, [](const PuzzleInfo* info) { return info->Key() == ONE_TOUCH; });
        row.IsEnterBefore = preview.enterType;
        row.Time = {.Success = 3, .ClickToExit = 0.1f, .CountDownToExit = 1.5f};
        row.OS.Info.at(0).Pending = "Puzzle/OneTouch/Start";
        m_lines.clear();
        DomainEvents::Register<ActionEvent>({this, [this](const ActionEvent& event) {
                                                 if (event.Type == OS_Lower) {
                                                     m_lines.push_back(event.Value);
                                                 }
                                             }});
        NPCManager::I().GetHandler("Studio/Easel")->OnClick();
        ASSERT_TRUE(IsShown());

        float clock = 0;
        for (const float tap : preview.taps) {
            RunFor(tap - clock);
            TapScreen();
            clock = tap;
        }
        RunFor(3 - clock);
        EXPECT_EQ(Raised(Puzzle_Pending, ONE_TOUCH), preview.pendings);
        EXPECT_EQ(Raised(OS_End, ""), preview.lineEnds);
        // A count-down says why it is leaving before it says its line.
        if (preview.enterType == CountDownToExit) {
            EXPECT_THAT(m_lines, ElementsAre(row.OS.Info[0].Pending, row.OS.Info[0].Before));
        }
        EXPECT_TRUE(RunUntil([] { return PuzzleManager::I()->ActivatedPuzzleKey().empty(); }));
        EXPECT_EQ(PuzzleManager::I()->GetState(ONE_TOUCH), PuzzleState::Before);
        EXPECT_EQ(InputManager::I()->LockType(), LockType::None);
        EXPECT_EQ(Flow(), 10101);
    }
}

TEST_F(GameTest, APreloadedPaintingHoldsWhatItsSetUpLoadsAndSendsItsPicturesToTheDeviceBeforeItShows) {
    constexpr const char* PAINTING = "Paint/MainPaint";
    Play(R"({"GameFlowId": 10101, "Type": "Puzzle", "Value": "Paint/MainPaint"})");
    // The story has preloaded its step: the base that the painting copies as it is set up is held, decoding since,
    // but not on the device, where it would be held for as long as the puzzle waits.
    const std::weak_ptr<Texture2D> base = Resources::Load<Texture2D>("Art/Painting/MainPaint/Base");
    EXPECT_TRUE(base.lock()->SendToDevice()) << "sent at the preload";
    Resources::ReleaseUnused();
    Step();
    EXPECT_FALSE(base.expired());

    NPCManager::I().GetHandler("Studio/Easel")->OnClick();
    ASSERT_TRUE(RunUntil([&] { return PuzzleManager::I()->ActivatedPuzzleKey() == PAINTING; }));
    // Nothing is drawn here, so what is on the device was sent while the camera turned to the painting. What is
    // disabled shows only later, and is sent by the draw that shows it.
    std::vector<std::string> unsent;
    const SceneObject& root = PuzzleManager::I()->ActivavedPuzzleController()->Owner();
    for (const Image* image : root.GetComponentsInChildren<Image>()) {
        if (image->IsEnabled() && image->GetSprite() && image->GetSprite()->GetTexture()->SendToDevice()) {
            unsent.push_back(image->Owner().Name());
        }
    }
    for (const RawImage* image : root.GetComponentsInChildren<RawImage>()) {
        if (image->IsEnabled() && image->GetTexture() && image->GetTexture()->SendToDevice()) {
            unsent.push_back(image->Owner().Name());
        }
    }
    EXPECT_THAT(unsent, IsEmpty());

    PuzzleManager::I()->Unload(PAINTING);
    Step();
    Resources::ReleaseUnused();
    Step();
    EXPECT_TRUE(base.expired());
}

}  // namespace
}  // namespace Marlo
