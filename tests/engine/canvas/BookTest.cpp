/*
 * Turns the pages of a small book by timer and by finger, and checks which pages are active, which
 * colours show at chosen points and which callbacks have run. The fixture's book lies open at
 * paper 1, with A on the left and B on the right, and a full turn to the left leaves C and D. Each
 * callback adds to one string, so a single comparison covers both their number and their order.
 * The helpers first move the finger and then call the book's own drag and release methods.
 */
#include "CanvasTest.h"
#include "engine/canvas/Book.h"

namespace Engine {
namespace {

class BookTest : public CanvasTest {
protected:
    // Joins the names of the active children in child order, so "ABCD" means that a turn is under
    // way and all four pages are needed.
    std::string PagesInSight() const {
        std::string names;
        for (const SceneObject* page : m_book.Owner().Children()) {
            names += page->IsActiveSelf() ? page->Name() : "";
        }
        return names;
    }

    // The finger goes down before the book is told of the drag, at a point near the lower outer
    // corner of the right page.
    void DragRightPage(Vec2 to) {
        Press({350, -200});
        m_book.DragRightPage();
        MoveTo(to);
    }

    // The first callback runs when letting go starts a turn, the second when that turn is over. A
    // page that falls back calls neither.
    void ReleasePage(Vec2 at) {
        Release(at);
        m_book.ReleasePage([this] { m_heard += "turning "; }, [this] { m_heard += "turned"; });
    }

    // Page C has a white stripe along its outer edge.
    Book& m_book = Put<Book>(R"({"size": [800, 500],
        "Book": {"currentPaper": 1, "papers": [{"back": "A"}, {"front": "B", "back": "C"}, {"front": "D"}]},
        "children": [{"name": "A", "Image": {"color": "#ff0"}}, {"name": "B", "Image": {"color": "#f00"}},
                     {"name": "C", "Image": {"color": "#0f0"}, "children": [{"stretch": [0, 0, 340, 0], "Image": {}}]},
                     {"name": "D", "Image": {"color": "#00f"}}]})");
    std::string m_heard;
};

TEST_F(BookTest, ATimedTurnUncoversTheNextPagesAndThenCallsBack) {
    EXPECT_EQ(PagesInSight(), "AB");
    m_book.TurnPage(FlipMode::RightToLeft, 0.5f, [this] { m_heard += "turned"; });
    RunFor(0.4f);
    EXPECT_EQ(PagesInSight(), "ABCD");
    // The current paper changes when the page has landed, not when the turn starts.
    EXPECT_EQ(m_book.CurrentPaper(), 1);
    RunFor(0.15f);
    EXPECT_EQ(PagesInSight(), "CD");
    EXPECT_EQ(m_heard, "turned");
}

// The instant turn goes from 1 to 0, and the next one cannot go below 0 but still calls back. The
// third is cut short by the fourth and ends at 1, and the fourth is finished at 2 by switching the
// book off, hence "0012".
TEST_F(BookTest, EveryTurnCallsBackEvenWhenItIsInstantImpossibleOrCutShort) {
    const Action note = [this] { m_heard += std::to_string(m_book.CurrentPaper()); };
    m_book.TurnPage(FlipMode::LeftToRight, 0, note);
    m_book.TurnPage(FlipMode::LeftToRight, 1, note);
    m_book.TurnPage(FlipMode::RightToLeft, 1, note);
    m_book.TurnPage(FlipMode::RightToLeft, 1, note);
    m_book.Owner().SetActive(false);
    EXPECT_EQ(m_heard, "0012");
}

// With the corner pulled to the spine, all four pages show at once: A on the left, a rest of B at
// the top, the back C folded over and D uncovered at the outer edge. The stripe has to lie left of
// the green, as a mirrored back would swap them.
TEST_F(BookTest, AHeldPageCurlsOverAndShowsItsBackTheRightWayRound) {
    DragRightPage({0, -220});
    EXPECT_TRUE(m_book.IsDragging());
    EXPECT_EQ(ColorAt({-200, 0}), "#ff0");
    EXPECT_EQ(ColorAt({15, 235}), "#f00");
    EXPECT_EQ(ColorAt({40, -100}), "#fff");
    EXPECT_EQ(ColorAt({110, -100}), "#0f0");
    EXPECT_EQ(ColorAt({390, -200}), "#00f");

    ReleasePage({0, -220});
    EXPECT_EQ(m_heard, "turning ");
    RunFor(1);
    EXPECT_EQ(m_heard, "turning turned");
    EXPECT_EQ(m_book.CurrentPaper(), 2);
}

TEST_F(BookTest, ATurnBackStartsAndLandsOnThePagesAsTheyLie) {
    m_book.SetCurrentPaper(2);
    m_book.TurnPage(FlipMode::LeftToRight, 2);
    EXPECT_EQ(ColorAt({-370, 0}), "#fff");
    EXPECT_EQ(ColorAt({-30, 0}), "#0f0");
    // Just short of the two seconds the page is still turning, yet must already look as it will
    // when it has landed, so that the end brings no jump.
    RunFor(1.93f);
    EXPECT_TRUE(m_book.IsTurning());
    EXPECT_EQ(ColorAt({200, 0}), "#f00");
    EXPECT_EQ(ColorAt({-200, 0}), "#ff0");
}

// The finger does not move in either half. Let go after a tenth of a second it counts as a tap and
// turns the page, but after a whole second it does not.
TEST_F(BookTest, ATappedPageTurnsAsADraggedOneWouldButOneHeldStillStays) {
    DragRightPage({350, -200});
    RunFor(0.1f);
    ReleasePage({350, -200});
    RunFor(1);
    EXPECT_EQ(m_heard, "turning turned");
    EXPECT_EQ(m_book.CurrentPaper(), 2);

    m_heard.clear();
    Press({-350, -200});
    m_book.DragLeftPage();
    RunFor(1);
    ReleasePage({-350, -200});
    RunFor(1);
    EXPECT_EQ(m_heard, "");
    EXPECT_EQ(m_book.CurrentPaper(), 2);
}

// The first drag covers just 50 units, so the page falls back. The second goes far across the
// spine and would turn the page if the book were interactable.
TEST_F(BookTest, APageThatIsBarelyLiftedOrMayNotBeDraggedStays) {
    DragRightPage({300, -200});
    ReleasePage({300, -200});
    RunFor(1);
    m_book.Interactable = false;
    DragRightPage({-300, -200});
    ReleasePage({-300, -200});
    RunFor(1);
    EXPECT_EQ(m_heard, "");
    EXPECT_EQ(PagesInSight(), "AB");
}

}  // namespace
}  // namespace Engine
