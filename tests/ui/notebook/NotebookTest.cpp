/*
 * Plays the notebook with a simulated finger: items are added, pages turned, jigsaws joined and
 * cards sorted, and the book is opened and closed. The fixture builds the game scene, loads the
 * in-game screens and gives the notebook its items; a test that needs other items restarts and
 * loads again. Scene objects are found by path and turned into screen points, so drags go through
 * the real input. Ends of puzzles are counted from the events raised, across restarts, so a test
 * with several rounds has to reset the count.
 */
#include "engine/assets/Resources.h"
#include "engine/audio/AudioClip.h"
#include "engine/canvas/Image.h"
#include "engine/input/Input.h"
#include "engine/input/InputEvent.h"
#include "engine/input/KeyCode.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture.h"
#include "services/Chapter.h"
#include "services/GameLinks.h"
#include "services/events/ActionEvent.h"
#include "services/events/DomainEvents.h"
#include "services/input/InputManager.h"
#include "services/save/DeviceCacher.h"
#include "services/views/ViewManager.h"
#include "support/EngineTest.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookItem.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/notebook/NotebookState.h"
#include "ui/notebook/puzzles/JigsawItemHandler.h"

namespace Marlo {

namespace {

/// The shipped notebook in the shipped in-game set, played by a finger.
class NotebookTest : public EngineTest {
protected:
    NotebookTest() { Load({}); }

    void Load(std::vector<std::string> items) {
        Make(R"({"name": "Game", "children": [{"template": "Main/Views"},
                                              {"template": "UI/Manager", "UIManager": {"m_camera": "/Views/UICamera"}}]})");
        DeviceCacher::Init(true);
        // No story runs above the screens here, so the test itself answers which mode the game is
        // in.
        GameLinks::Get().CurrentMode = [] { return FlowMode::Ingame; };
        InputManager::I()->Init(false);
        ViewManager::I()->Init();
        DomainEvents::Register<ActionEvent>(
            {this, [this](const ActionEvent& event) { m_ends += event.Type == ActionType::Puzzle_End; }});
        UIManager::I()->LoadIngame([] { UIManager::I()->Ingame->Init(FlowMode::Ingame, {}); });
        // The load calls back later, and `Notebook()` dereferences both pointers, so nothing may
        // touch the notebook before they are set.
        ASSERT_TRUE(RunUntil([] { return UIManager::I()->Ingame && UIManager::I()->Ingame->Notebook(); }));
        Notebook().InitItems(std::move(items));
        Notebook().SwitchState(NotebookState::Icon, false);
    }

    // Leaves the book open, as the tap on its icon opens it. Call `Load` directly when something
    // has to happen before that.
    void StartWith(std::vector<std::string> items) {
        Restart();
        Load(std::move(items));
        Tap("Body/Icon");
    }

    static NotebookManager& Notebook() { return *UIManager::I()->Ingame->Notebook(); }
    static Transform& Part(std::string_view path) { return Ref(Scenes::Find(path))->GetTransform(); }

    // The offset is in the part's own units and the result is in screen units, so an amount added
    // to the result is a screen distance.
    static Vec2 PointOf(std::string_view path, Vec2 offset = Vec2(0)) {
        return Vec2(UIManager::I()->Camera()->WorldToScreenPoint(Part(path).TransformPoint({offset, 0})));
    }

    void Finger(FingerInput::Action action, Vec2 point) {
        Input::Push(FingerInput{action, point});
        Step(2);
    }

    void Tap(std::string_view path, float settle = 3) {
        // Worked out once, so the finger lifts where it went down even if the part moves under it.
        const Vec2 point = PointOf(path);
        Finger(FingerInput::Action::Down, point);
        Finger(FingerInput::Action::Up, point);
        RunFor(settle);
    }

    void Drag(Vec2 from, Vec2 to) {
        constexpr int STEPS = 12;
        Finger(FingerInput::Action::Down, from);
        // Moves in twelfths of the way, so the handlers see a real drag and not a jump; the last
        // move, 12/12, lies exactly on `to`.
        for (int step = 1; step <= STEPS; ++step) {
            Finger(FingerInput::Action::Move, Lerp(from, to, static_cast<float>(step) / STEPS));
        }
        Finger(FingerInput::Action::Up, to);
        RunFor(1.5f);
    }

    void PressBack() {
        Input::Push(KeyInput{KeyCode::Escape, true});
        RunFor(3);
    }

    // Pieces of one group share a leader, so comparing the addresses of the leaders tells whether
    // two are joined.
    static bool AreJoined(std::string_view a, std::string_view b) {
        return &Part(a).GetComponent<JigsawItemHandler>()->Leader() ==
               &Part(b).GetComponent<JigsawItemHandler>()->Leader();
    }

    int m_ends = 0;
};

TEST_F(NotebookTest, AnItemAboutToBeGotHasItsPicturesOnTheDeviceAndItsSoundDecodedBeforeItFliesIn) {
    // Nothing is drawn here, so what is on the device was sent ahead.
    constexpr std::string_view KEY = "UmberPiece1";
    // Collects the pop-up's picture and every picture of the item on the pages, hidden ones
    // included, since the book is closed.
    std::vector<const Texture*> pictures{Notebook().GetItemInfo(std::string(KEY))->MainImage->GetTexture().get()};
    for (const NotebookItem* item : Notebook().GetComponentsInChildren<NotebookItem>(Inactive::Include)) {
        if (item->Key == KEY) {
            for (const Image* image : item->GetComponentsInChildren<Image>(Inactive::Include)) {
                pictures.push_back(image->GetSprite()->GetTexture().get());
            }
        }
    }
    // An empty or short list would let the loop below pass without checking anything.
    ASSERT_GE(pictures.size(), 2u) << "its pop-up's picture and one on a page";
    const std::shared_ptr<AudioClip> sound = Resources::Load<AudioClip>("Sound/UI/Item");
    ASSERT_FALSE(sound->IsLoaded());

    Notebook().StartRoutine(Notebook().SendItemAhead(std::string(KEY)));
    RunFor(0.5f);
    for (const Texture* picture : pictures) {
        // `SendToDevice` gives false when there was nothing left to send, so false means that the
        // picture was already there.
        EXPECT_FALSE(picture->SendToDevice()) << picture->Width() << "x" << picture->Height() << " was not sent";
    }
    EXPECT_TRUE(sound->IsLoaded());
    // Sending ahead only prepares: the item must not count as owned yet.
    EXPECT_FALSE(Notebook().HasItem(std::string(KEY)));
}

TEST_F(NotebookTest, TheBookAndThePopUpsAreOnTheDeviceBeforeTheFirstItemFliesIn) {
    // The fixture's notebook has just been made and has not been shown; nothing is drawn here.
    const char* const shownByTheFirstItem[] = {"Art/Notebook/Book/Binding", "Art/Notebook/Book/PageLeft",
                                               "Art/Notebook/Book/Cover", "Art/Notebook/Book/Sheet"};
    // Nothing is asked of the notebook here; it has to send its own pictures while time passes.
    RunFor(3);
    for (const char* path : shownByTheFirstItem) {
        EXPECT_FALSE(Resources::Load<Sprite>(path)->GetTexture()->SendToDevice()) << path << " was not sent";
    }
}

TEST_F(NotebookTest, ACardFliesIntoTheBookAndASecondPopUpKeepsTheFirstCallback) {
    int closed = 0;
    Notebook().AddItem("SunflowerPiece1", [&] { ++closed; });
    RunFor(0.2f);
    // Comes 0.2 seconds after the first, while that pop-up is still arriving. Both callbacks must
    // be kept, and the items must stay in the order they were added.
    Notebook().AddItem("SunflowerPiece2", [&] { ++closed; });
    // Taps until both pop-ups have closed, with four taps as the limit so that a lost callback
    // fails instead of looping.
    for (int tap = 0; tap < 4 && closed < 2; ++tap) {
        RunFor(3);
        Tap("NotebookRoot");
    }
    EXPECT_EQ(closed, 2);
    EXPECT_THAT(Notebook().Items(), testing::ElementsAre("SunflowerPiece1", "SunflowerPiece2"));
    EXPECT_FALSE(UIManager::I()->Ingame->IsRunningItemPage());
}

// Whoever adds items hears back once: at once when nothing flies into the book, else when the card has landed.
TEST_F(NotebookTest, AddingItemsCallsBackOnceTheirCardsHaveLanded) {
    struct Case {
        std::vector<std::string> added;
        bool atOnce;
    };
    // Nothing added, a piece already owned, and the sketchbook alone all call back at once. In the
    // last case the new piece has a card, so the whole call waits for it to land.
    const Case cases[] = {
        {{}, true},
        {{"SunflowerPiece1"}, true},
        {{"Sketchbook"}, true},
        {{"Sketchbook", "SunflowerPiece2"}, false},
    };
    for (const Case& added : cases) {
        SCOPED_TRACE(added.added.size());
        StartWith({"SunflowerPiece1"});
        // `StartWith` leaves the book open, so it is put away before the items are added.
        Notebook().SwitchState(NotebookState::Icon, true);
        RunFor(2);
        int closed = 0;
        Notebook().AddItem(added.added, [&] { ++closed; });
        EXPECT_EQ(closed, added.atOnce ? 1 : 0);
        // Long enough for a card to land, and for a second, unwanted call to show up in the count.
        RunFor(6);
        EXPECT_EQ(closed, 1);
        EXPECT_FALSE(UIManager::I()->Ingame->IsRunningItemPage());
        for (const std::string& key : added.added) {
            EXPECT_TRUE(Notebook().HasItem(key));
        }
    }
}

TEST_F(NotebookTest, TabsAndDragsTurnThePagesAndTheShownTabLocksNothing) {
    StartWith({"PigmentYellow", "SunflowerPiece1", "CatPiece1", "UmberPiece1"});
    ASSERT_TRUE(Notebook().IsOpening());
    Tap("Tab0");
    Tap("Tab3");
    EXPECT_TRUE(Scenes::Find("UmberPage"));
    // This tab is already shown, so no page turns; a lock taken for the turn would never be
    // released.
    Tap("Tab3");
    EXPECT_FALSE(Notebook().IsLock());

    // Pulling the page's edge to 200 units right of its middle turns back one spread, from Umber
    // to Cat.
    Drag(PointOf("UmberNotes/Edge"), PointOf("UmberPage", {200, 0}));
    EXPECT_TRUE(Scenes::Find("CatPage"));
    EXPECT_FALSE(Scenes::Find("UmberPage"));
}

TEST_F(NotebookTest, PiecesSnapWithinThirtyUnitsDragAsOneAndEndThePuzzleOnce) {
    StartWith({"SunflowerPiece1", "SunflowerPiece2", "SunflowerPiece3"});
    Tap("Tab1");
    Tap("SunflowerPage/Tap");
    PressBack();
    ASSERT_TRUE(Notebook().IsOpening());
    Drag(PointOf("Piece2"), PointOf("End2"));
    // 33 units off its place beside the second piece is over the limit of 30, so nothing joins; 27
    // further down is within it.
    Drag(PointOf("Piece1"), PointOf("End1", {33, 0}));
    EXPECT_FALSE(AreJoined("Piece1", "Piece2"));
    // Moves the piece well away first, so that the next drop is a fresh attempt.
    Drag(PointOf("Piece1"), PointOf("Start2"));
    Drag(PointOf("Piece1"), PointOf("End1", {27, 0}));
    ASSERT_TRUE(AreJoined("Piece1", "Piece2"));

    const Vec2 before = PointOf("Piece1");
    // Drags one piece by 60 and expects the other to follow by the same amount, as they now move
    // as one.
    Drag(PointOf("Piece2"), PointOf("Piece2") - Vec2(0, 60));
    EXPECT_NEAR(PointOf("Piece1").y, before.y - 60, 1);

    // The pair has moved by 60, so the third piece aims 60 away from its drawn place too: pieces
    // fit each other, not the board. The grip of {60, 30} is the same at both ends and cancels
    // out.
    Drag(PointOf("Piece3", {60, 30}), PointOf("End3", {60, 30}) - Vec2(0, 60));
    RunFor(10);
    EXPECT_EQ(m_ends, 1);
    EXPECT_FALSE(Notebook().IsLock());
}

TEST_F(NotebookTest, AHalfDoneJigsawSurvivesARestart) {
    StartWith({"CatPiece1", "CatPiece2"});
    Tap("Tab2");
    Tap("CatPage/Tap");
    Drag(PointOf("Piece2"), PointOf("End2"));
    Drag(PointOf("Piece1"), PointOf("End1"));
    PressBack();

    // The scene is made anew, so the join can come only from what was saved to the device.
    StartWith({"CatPiece1", "CatPiece2"});
    Tap("Tab2");
    EXPECT_TRUE(AreJoined("Piece1", "Piece2"));
}

// A saved group comes back only with its parent and at least one sub owned; a damaged line does no harm.
TEST_F(NotebookTest, SavedGroupsComeBackOnlyWithTheirOwnedPieces) {
    struct Case {
        std::vector<std::string> saved;
        bool joined;
    };
    // A line names the parent first, then its subs, and only pieces 1 and 2 are owned. A parent
    // repeated among its subs is ignored. "1,3" lacks an owned sub, "3,1,2" lacks its parent
    // although both subs are owned, and two lines of one piece each have no subs at all.
    const Case cases[] = {
        {{"CatPiece1,CatPiece2"}, true},     {{"CatPiece1,CatPiece1,CatPiece2"}, true},
        {{"CatPiece1,CatPiece3"}, false},    {{"CatPiece3,CatPiece1,CatPiece2"}, false},
        {{"CatPiece1", "CatPiece2"}, false},
    };
    for (const Case& saved : cases) {
        SCOPED_TRACE(saved.saved.front());
        // Saved before the restart, because the groups are restored as the notebook loads.
        DeviceCacher::SaveMissingCatJigsawData(saved.saved);
        StartWith({"CatPiece1", "CatPiece2"});
        Tap("Tab2");
        EXPECT_EQ(AreJoined("Piece1", "Piece2"), saved.joined);
        EXPECT_EQ(Part("Piece1").GetComponent<JigsawItemHandler>()->IsCompleted, saved.joined);
    }
}

// The sort page cannot be left, and the back key must not shut the book over it.
TEST_F(NotebookTest, TheNightCardsAreSortedByDragging) {
    StartWith({"NightCard1", "NightCard2", "NightCard3"});
    Tap("Tab4");
    Tap("NightPage/Tap");
    PressBack();
    ASSERT_TRUE(Notebook().IsOpening());
    Drag(PointOf("Card1"), PointOf("SlotLeft"));
    EXPECT_EQ(m_ends, 0);
    // Two cards placed are enough: the puzzle ends without the third being dragged, and must not
    // have ended after the first.
    Drag(PointOf("Card2"), PointOf("SlotCenter"));
    RunFor(10);
    EXPECT_EQ(m_ends, 1);
}

// The puzzle in the room that gave the last piece ends while the book is open, and lets go of the block mask; the book
// keeps its own hold, so a tap beside it still closes it once its page's puzzle is done.
TEST_F(NotebookTest, APuzzleEndingUnderTheOpenBookLeavesItsMaskToTheBook) {
    struct Case {
        std::vector<std::string> items;
        std::string tab, page;
        std::vector<std::pair<std::string, std::string>> drops;
    };
    const Case cases[] = {
        {{"SunflowerPiece1", "SunflowerPiece2", "SunflowerPiece3"},
         "Tab1",
         "SunflowerPage",
         {{"Piece2", "End2"}, {"Piece1", "End1"}, {"Piece3", "End3"}}},
        {{"NightCard1", "NightCard2", "NightCard3"},
         "Tab4",
         "NightPage",
         {{"Card1", "SlotLeft"}, {"Card2", "SlotCenter"}}},
    };
    for (const Case& played : cases) {
        SCOPED_TRACE(played.page);
        Restart();
        // The fixture outlives the restart, so the count of the round before would still be there.
        m_ends = 0;
        Load(played.items);
        SceneObject& room = Make(R"({"name": "RoomPuzzle"})");
        // The room takes the mask before the book opens and lets go while it is open, so its
        // release has to leave the book's later hold in place. `StartWith` would open the book too
        // early for this.
        UIManager::I()->Ingame->ShowBlockMask(room, {});
        Tap("Body/Icon");
        UIManager::I()->Ingame->HiddenBlockMask(room);
        Tap(played.tab);
        Tap(played.page + "/Tap");
        for (const auto& [piece, place] : played.drops) {
            Drag(PointOf(piece), PointOf(place));
        }
        RunFor(10);
        ASSERT_EQ(m_ends, 1);
        ASSERT_TRUE(Notebook().IsOpening());
        // A point beside the book, where the tap falls on the mask.
        Finger(FingerInput::Action::Down, {640, 20});
        Finger(FingerInput::Action::Up, {640, 20});
        RunFor(3);
        EXPECT_EQ(Notebook().State(), NotebookState::Icon);
        // With the room and the book both done, no hold may remain that would lock the room's
        // clicks or zoom.
        EXPECT_FALSE(Inputs::HasAny(InputManager::I()->LockType(), Inputs::LockType::Click | Inputs::LockType::Zoom));
    }
}

// A got item turns the book to its spread at once; the open book then shows that spread's tab marked, also when the
// player had turned away from it before, and a mark that is already up does not fade out and in again.
TEST_F(NotebookTest, TheBookOpensOnAGotItemWithItsTabMarkedOnce) {
    struct Case {
        std::vector<std::string> owned;
        std::string turnedTo, got;
    };
    // An empty `turnedTo` leaves the book on the spread it opened at. The last case turns away to
    // the first tab, so the book has to come back by itself.
    const Case cases[] = {{{"PigmentYellow"}, "", "SunflowerPiece1"},
                          {{"SunflowerPiece1"}, "", "SunflowerPiece2"},
                          {{"PigmentYellow", "SunflowerPiece1"}, "Tab0", "SunflowerPiece2"}};
    for (const Case& played : cases) {
        SCOPED_TRACE(played.got);
        StartWith(played.owned);
        if (!played.turnedTo.empty()) {
            Tap(played.turnedTo);
        }
        Notebook().SwitchState(NotebookState::Icon, true);
        RunFor(2);
        Notebook().AddItem(played.got);
        const Image& star = *Ref(Scenes::Find("Tab1/Top/Star", Inactive::Include))->GetComponent<Image>();
        // A star that is switched off keeps its alpha, so it is counted as 0.
        const auto shown = [&] { return star.Owner().IsActive() ? star.Alpha() : 0.f; };
        bool wasMarked = false;
        float lowest = 1;
        for (int frame = 0; frame < 400; ++frame) {
            Step();
            // Follows the lowest alpha only after the mark has once been fully up. A star that
            // rises to 1, dips to 0.3 and rises again leaves 0.3 here and fails; its first fade in
            // does not count.
            lowest = wasMarked ? std::min(lowest, shown()) : lowest;
            wasMarked |= shown() > 0.99f;
        }
        ASSERT_TRUE(Notebook().IsOpening());
        EXPECT_TRUE(Notebook().IsMarked(3));
        // Needed beside the check of `lowest`, which stays at 1 if the mark never comes up.
        EXPECT_GT(shown(), 0.99f);
        EXPECT_GT(lowest, 0.99f);
    }
}

}  // namespace

}  // namespace Marlo
