/*
 * Drives the view manager's transition handler with fades that do no drawing and merely write down
 * how they were called. Fades and callbacks append to one shared list, and `NotesOver` advances
 * the simulated clock and empties that list, so an expectation covers just the time since the last
 * one. The tests read order and durations from the notes.
 */
#include "engine/animation/Tweens.h"
#include "services/GameLinks.h"
#include "support/ViewsTest.h"

namespace Marlo {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using enum ActionType;

class Transitioning : public ViewsTest {
protected:
    static TransitionHandler& Handler() { return Views().Transition(); }
    static TransitionInfo Lasting(float seconds) { return {"", seconds}; }

    Action Note(std::string what) {
        return [this, what] { m_notes.push_back(what); };
    }
    /// A side that notes how it was asked to fade, and takes that long.
    FadeAction Side(std::string name) {
        // The duration is noted without decimals, so 2 seconds reads "cinema in 2". Completion
        // goes through a tween wait, which ties it to the simulated clock.
        return [this, name](bool isFadeIn, float duration, float, Ease, Action onComplete) {
            m_notes.push_back(fmt::format("{} {} {:.0f}", name, isFadeIn ? "in" : "out", duration));
            Tweens::Wait(duration).OnComplete(onComplete);
        };
    }
    std::vector<std::string> NotesOver(float seconds) {
        RunFor(seconds);
        // Leaves the list empty, so the next call starts with fresh notes.
        return std::exchange(m_notes, {});
    }

private:
    std::vector<std::string> m_notes;
};

TEST_F(Transitioning, OnlyTheUpperSideFadesAndTheIncomingOneSetsTheTime) {
    Handler()
        .SetFadeOut(Puzzle_End, Side("puzzle"), Lasting(9))
        .SetFadeIn(Cinema_Start, Side("cinema"), Lasting(2))
        .OnStart(Note("start"))
        .OnComplete(Note("done"));
    // One second into a fade of two, so "done" must not be here yet.
    EXPECT_THAT(NotesOver(1), ElementsAre("start", "cinema in 2"));
    // The puzzle's own 9 seconds are not used: it is asked for 0 once the cinema covers it.
    EXPECT_THAT(NotesOver(2), ElementsAre("puzzle out 0", "done"));

    Handler()
        .SetFadeIn(Puzzle_Start, Side("puzzle"), Lasting(2))
        .SetFadeOut(Cinema_End, Side("cinema"), Lasting(9))
        .OnComplete(Note("done"));
    // The outgoing cinema lies on top and fades for 2 seconds, the incoming puzzle's time, not for
    // its own 9.
    EXPECT_THAT(NotesOver(1), ElementsAre("cinema out 2", "puzzle in 0"));
    EXPECT_THAT(NotesOver(2), ElementsAre("done"));
}

TEST_F(Transitioning, APuzzleThatGivesWayToAnotherFadesOnAViewOfItsOwn) {
    GameLinks::Get().MovePuzzleToSubCanvas = [this](const std::string& key) { Note(key + " aside")(); };
    GameLinks::Get().MovePuzzleToMainCanvas = [this](const std::string& key) { Note(key + " back")(); };
    Handler()
        .SetFadeOut({Puzzle_End, "Coffee"}, Side("coffee"), Lasting(2))
        .SetFadeIn({Puzzle_Start, "Radio"}, Side("radio"), Lasting(2));
    EXPECT_THAT(NotesOver(1), ElementsAre("Coffee aside", "coffee out 2", "radio in 0"));
    EXPECT_TRUE(Views().PuzzleSubView().Opaque());
    // The old puzzle returns to the main canvas after its 2 seconds of fading, not before.
    EXPECT_THAT(NotesOver(2), ElementsAre("Coffee back"));
}

TEST_F(Transitioning, ALoneFadeOutWaitsForATail) {
    Handler().SetFadeOut(Quote_End, Side("quote"), Lasting(1)).OnComplete(Note("done"));
    // Five seconds is far longer than the fade of one, so an empty list means waiting and not
    // slowness.
    EXPECT_THAT(NotesOver(5), IsEmpty());
    Handler().SetTransitionTail();
    EXPECT_THAT(NotesOver(2), ElementsAre("quote out 1", "done"));
}

TEST_F(Transitioning, WhatACallbackAsksForIsTheNextTransition) {
    // Completes inside the fade call itself, so the callback below sets up a new transition while
    // the handler is still busy with the first.
    const FadeAction atOnce = [](bool, float, float, Ease, Action onComplete) { onComplete(); };
    Handler().SetFadeIn(Quote_Start, atOnce, Lasting(0)).OnComplete([this] {
        Handler().SetFadeIn(Cinema_Start, Side("cinema"), Lasting(1)).OnComplete(Note("done"));
    });
    EXPECT_THAT(NotesOver(2), ElementsAre("cinema in 1", "done"));
}

}  // namespace
}  // namespace Marlo
