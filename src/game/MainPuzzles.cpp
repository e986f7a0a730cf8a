// How puzzles and cinemas come onto the screen and leave it.

#include "game/Main.h"
#include "game/cinema/CinemaManager.h"
#include "game/npc/NPCManager.h"
#include "game/world/PanoramicManager.h"
#include "puzzles/framework/PuzzleManager.h"
#include "recognition/TrainedModelLoader.h"
#include "services/camera/CameraController.h"
#include "services/camera/ControllerSetting.h"
#include "services/camera/NPCCameraMove.h"
#include "services/input/BackController.h"
#include "services/input/InputManager.h"
#include "services/input/LockHold.h"
#include "services/save/PigmentCacher.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"

namespace Marlo {

namespace {

/// Held while the camera moves towards a tapped NPC.
constexpr LockType MOVE_LOCK = LockType::Click | LockType::Drag;

/// Takes and gives back one move's own hold, so that its end leaves the puzzle's or the cinema's lock in place.
struct MoveLock {
    Action take;
    Action release;
};

// Both actions share one LockHold through the shared pointer, so it lives until the last copy of
// either is gone. Each call makes a new hold, so two moves never share one.
MoveLock LockForMove() {
    const auto hold = std::make_shared<LockHold>();
    return {[hold] { hold->Take(MOVE_LOCK); }, [hold] { hold->Release(); }};
}

FadeAction PuzzleFade() { return {PuzzleManager::I(), &PuzzleManager::Fade}; }

FadeAction CinemaFade() { return {CinemaManager::I(), &CinemaManager::ShowCinema}; }

/// Seconds before a cinema's end at which the room that it ends in begins to be built, a little each frame. Built
/// while the whole cinema played, the room held much more at the peak of the stories; built at its end, the whole
/// room fell in one frame.
constexpr float ROOM_AHEAD_OF_CINEMA_END = 1.5f;

}  // namespace

// Enters the flow first, then picks the way in by the puzzle's extra type. The actual showing
// happens later, in callbacks that keep their own copy of the event.
void Main::PuzzleStart(const ActionEvent& event) {
    const std::string& key = event.Value;
    m_flowManager.Enter(event);
    // Taken once for each start and given back in PuzzleEnd. Every way into a puzzle below relies
    // on this one lock.
    InputManager::I()->AddLock(LockType::CameraRotate);
    switch (PuzzleManager::GetPuzzleExtraType(key)) {
        case PuzzleExtraType::PanoramicPuzzle:
            PuzzleStart_PanoramicPuzzle(event);
            break;
        case PuzzleExtraType::Preload_ZodiSign:
            // The normal start is handed to the loader as its completion callback, so the puzzle
            // isn't loaded before the model.
            StartRoutine(ImageRecognition::TrainedModelLoader::LoadModel(
                InGame([this, event] { PuzzleStart_NormalGameFlow(event); })));
            break;
        case PuzzleExtraType::Default: {
            // A pigment's cinema is looked up only for a puzzle in the state Current. In any other
            // state the color stays Unknown and the puzzle opens without a cinema.
            const bool isDue = PuzzleManager::I()->GetState(key) == PuzzleState::Current;
            const PigmentColor color =
                isDue ? PuzzleManager::I()->GetPigmentCinema(CurrentMode(), key) : PigmentColor::Unknown;
            if (color != PigmentColor::Unknown) {
                PuzzleStart_InsertPigmentCinema(event, PigmentCacher::GetCinema(color), color);
                return;
            }
            PuzzleStart_NormalGameFlow(event);
        }
    }
    m_flowManager.TriggerFlowEvent(key);
}

// Shared by the ordinary start and the one that follows a pigment's cinema. The notebook state and
// the fade-in key are set before onLoaded, because that is where callers begin to show or fade in
// the puzzle.
void Main::LoadPuzzleToShow(const std::string& key, Action onLoaded) {
    PuzzleManager::I()->Load(key, true, InGame([this, key, onLoaded] {
                                 m_timer.Pause(false);
                                 UIManager::I()->Ingame->Notebook()->SwitchState(
                                     PuzzleManager::I()->GetNotebookState(key), true);
                                 PuzzleManager::I()->SetFadeInKey(key);
                                 onLoaded();
                             }));
}

// Loads the puzzle, then decides how it appears: the step's transition comes first, then the
// tapped NPC through onTappedNPC. With neither, the puzzle is loaded but not shown, and only the
// log tells of it.
void Main::PuzzleStart_Common(const ActionEvent& event, Callback<void(NPCHandler&)> onTappedNPC) {
    LoadPuzzleToShow(event.Value, InGame([this, event, onTappedNPC] {
                         // Taken before the branch, so that a tap is used up even when a
                         // transition shows the puzzle and can't be mistaken for the cause of a
                         // later start.
                         NPCHandler* tapped = NPCManager::I().GetAndClearPrevClickNPC();
                         if (!StepTransitionKey().empty()) {
                             FadeInStep(event, PuzzleFade());
                         } else if (tapped) {
                             onTappedNPC(*tapped);
                         } else {
                             Log::Error("Undefined Puzzle Start");
                         }
                     }));
}

void Main::PuzzleStart_NormalGameFlow(const ActionEvent& event) {
    PuzzleStart_Common(event, [key = event.Value](NPCHandler& npc) {
        NPCCameraMove move = NPCCameraMove::GenerateByClick(npc);
        // The show hangs on the end of the move and takes its length from it, so the puzzle comes
        // in over the move's own end time.
        move.OnMoveEnd(PuzzleManager::I()->Show(key, move.GetMoveEndDuration(), 0).SetEase(Ease::Linear));
        const MoveLock lock = LockForMove();
        move.OnMoveStart(lock.take).OnMoveEnd(lock.release).Play();
    });
}

// Differs from the normal start in the kind of camera move and in a show of length 0: the puzzle
// appears at once when the move ends.
void Main::PuzzleStart_PanoramicPuzzle(const ActionEvent& event) {
    PuzzleStart_Common(event, [key = event.Value](NPCHandler& npc) {
        NPCCameraMove move = NPCCameraMove::GeneratePanoramicPuzzleClick(npc);
        move.OnMoveEnd(PuzzleManager::I()->Show(key, 0, 0));
        const MoveLock lock = LockForMove();
        move.OnMoveStart(lock.take).OnMoveEnd(lock.release).Play();
    });
}

// Puts the pigment's cinema before the puzzle. With a tapped NPC the cinema hangs on the end of
// the camera move, after the release of the move's lock; without one it starts at once.
void Main::PuzzleStart_InsertPigmentCinema(const ActionEvent& event, const std::string& cinemaKey, PigmentColor color) {
    const Action play = InGame([this, event, cinemaKey, color] { PlayPigment(event, cinemaKey, color); });
    if (const NPCHandler* tapped = NPCManager::I().GetAndClearPrevClickNPC()) {
        const MoveLock lock = LockForMove();
        NPCCameraMove::GenerateByClick(*tapped).OnMoveStart(lock.take).OnMoveEnd(lock.release).OnMoveEnd(play);
    } else {
        play();
    }
}

// Chains cinema and puzzle: the cinema's completion sets its fade-out, raises the pigment and
// loads the puzzle. The fade-in is set only once the puzzle is loaded, so the transition has
// something to fade to. Here event is the puzzle's, while cinemaKey names the cinema.
void Main::PlayPigment(const ActionEvent& event, const std::string& cinemaKey, PigmentColor color) {
    UIManager::I()->Ingame->Notebook()->SwitchState(NotebookState::Hidden, true);
    // The cinema has no flow of its own, so its events only tell the transition what is fading.
    CinemaStart(
        {ActionType::Cinema_Start, cinemaKey}, true, InGame([this, event, cinemaKey, color] {
            const std::string& transition = GameFlowManager::DefaultTransition();
            ViewManager::I()->Transition().SetFadeOut({ActionType::Cinema_End, cinemaKey}, CinemaFade(), transition);
            RaiseAction(ActionType::Cinema_Pigment, EnumName(color));
            LoadPuzzleToShow(event.Value, [event, transition] {
                ViewManager::I()->Transition().SetFadeIn(event, PuzzleFade(), transition);
            });
        }));
}

// Passes the puzzle, hides it and reports the action as completed. The steps are looked up again
// after PassPuzzle, so a pointer taken before it must not be used for the choice below.
void Main::PuzzleEnd(const ActionEvent& event) {
    m_flowManager.Exit(event);
    InputManager::I()->RemoveLock(LockType::CameraRotate);
    ResumeHintTimer();

    PuzzleManager& puzzles = *PuzzleManager::I();
    puzzles.PassPuzzle(event.Value, m_flowManager.CurrentStep());
    CameraController::I()->ResetFOV();
    puzzles.SetFadeOutKey(event.Value);

    // The puzzle's pass rules may have moved the story on.
    const GameFlowInfo* step = m_flowManager.CurrentStep();
    const GameFlowInfo* next = m_flowManager.NextStep();
    const float fadeTime = ControllerSetting::Get().PuzzleFadeOutTime;
    // At the end of a chapter, or where there is no current or next step, completion waits until
    // the puzzle is hidden. Going from a step of chapter 2 to one of chapter 3 waits; staying in
    // chapter 2 doesn't.
    if (!step || !next || next->Chapter() != step->Chapter()) {
        puzzles.Hidden(event.Value, fadeTime, 0, InGame([this, event] { OnActionCompleted(event); }));
        return;
    }
    // Within a chapter the next step decides between its transition and a plain hide. Either way
    // the action completes below without waiting for the fade.
    if (next->IsTransition) {
        FadeOutStep(event, PuzzleFade());
    } else {
        puzzles.Hidden(event.Value, fadeTime, 0);
    }
    OnActionCompleted(event);
}

void Main::OnCinemaStart(const ActionEvent& event) {
    m_flowManager.Enter(event);
    BackController::Register(BackPriority::Cinema);
    InputManager::I()->AddLock(LockType::CameraRotate);
    if (const NPCHandler* tapped = NPCManager::I().GetAndClearPrevClickNPC()) {
        const MoveLock lock = LockForMove();
        // The release travels on as fnCompleted, so after a tap the move's lock is held through
        // the cinema and not just until the camera arrives.
        const Action start = InGame([this, event, release = lock.release] { CinemaStart(event, false, release); });
        NPCCameraMove::GenerateByClick(*tapped).OnMoveStart(lock.take).OnMoveEnd(start);
    } else {
        CinemaStart(event, false, {});
    }
}

// Prepares the cinema, then sets its fade-in and plays it. A pigment's cinema uses the default
// transition, since the current step belongs to the puzzle around it.
void Main::CinemaStart(const ActionEvent& event, bool isPigment, Action fnCompleted) {
    CinemaManager::I()->Prepare(
        event.Value, InGame([this, event, isPigment, fnCompleted] {
            if (isPigment) {
                ViewManager::I()->Transition().SetFadeIn(event, CinemaFade(), GameFlowManager::DefaultTransition());
            } else {
                FadeInStep(event, CinemaFade());
            }
            const GameFlowInfo* step = m_flowManager.CurrentStep();
            // Play is told how long the step's exit transition lasts. A transition of 2 seconds
            // gives 2; no step or no exit transition gives 0.
            const float fadeOut = step && !step->TransitionExit.empty()
                                      ? TransitionHandler::GetTransitionInfo(step->TransitionExit).Duration
                                      : 0;
            CinemaManager::I()->Play(event.Value, isPigment, fadeOut, fnCompleted);
            // A pigment's cinema plays inside a puzzle's step, which ends later.
            if (const std::string room = isPigment ? "" : RoomAfterStep(); !room.empty()) {
                CinemaManager::I()->BeforeEnd(ROOM_AHEAD_OF_CINEMA_END,
                                              InGame([room] { PanoramicManager::I()->Prepare(room); }));
            }
        }));
}

// Undoes what OnCinemaStart set up. A pigment's cinema starts through PlayPigment and never took
// the back entry or a rotation lock of its own, so it must not be ended here.
void Main::OnCinemaEnd(const ActionEvent& event) {
    m_flowManager.Exit(event);
    BackController::Unregister(BackPriority::Cinema);
    InputManager::I()->RemoveLock(LockType::CameraRotate);
    FadeOutStep(event, CinemaFade());
    OnActionCompleted(event);
}

}  // namespace Marlo
