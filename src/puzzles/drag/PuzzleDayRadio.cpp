/*
 * Keeps the state of the clip and the tape while the radio is being loaded, and then plays the
 * closing pop-up. The template's events come in through the operations, which store the new state
 * and call UpdateState. PlayRadio finishes the action; EnterPopUp then shows the pop-up, and its
 * callback starts PlayPopupFlow and the timer for the end. m_flowSteps records how far that flow
 * has got, so it can be started again without repeating its earlier steps.
 */
#include "puzzles/drag/PuzzleDayRadio.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/input/physics/Collider2D.h"
#include "puzzles/framework/PuzzlePopUp.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayRadio, PuzzleDayRadioBase);

void PuzzleDayRadio::Init(Marlo::Chapter chapter) {
    PuzzleDayRadioBase::Init(chapter);
    UpdateState();
}

void PuzzleDayRadio::InitView() {
    PuzzleDayRadioBase::InitView();
    // When the pop-up comes first or the action is done, the clip and the tape keep the state they
    // have.
    if (m_defaultState == RoutineState::Popup || IsActionDone()) {
        return;
    }
    // Each showing starts over with the tape outside, where the template's events put it back.
    m_stateTape = TAPE_OFF;
    // Only the messy start hides the clip; the others begin with it closed.
    m_stateClip = m_defaultState == RoutineState::Messy ? CLIP_HIDDEN : CLIP_CLOSE;
    UpdateState();
}

void PuzzleDayRadio::SetClip(int clip, Control usable) {
    m_stateClip = clip;
    // The image follows the state of the clip, but the colliders follow usable. As that names one
    // control, at most one collider is on, and a closed clip can offer either opening or playing.
    m_imgOpen->SetEnabled(clip == CLIP_CLOSE);
    m_colliderOpen->SetEnabled(usable == Control::Open);
    m_colliderPlay->SetEnabled(usable == Control::Play);
    UpdateState();
}

void PuzzleDayRadio::PutTapeIntoClip() {
    m_stateTape = TAPE_ON;
    UpdateState();
}

void PuzzleDayRadio::PlayRadio() {
    // The image may be left unset; the action finishes all the same.
    if (m_imgPlay) {
        m_imgPlay->SetEnabled(false);
    }
    FinishAction();
}

void PuzzleDayRadio::PreparePopUp() { m_popUpHandler->IninView(true); }

void PuzzleDayRadio::EnterPopUp() {
    // The closing line shows seconds later, in a frame that starts the pop-up's animation and the music besides.
    PrepareOS(OS_End());
    const auto play = [this] {
        // A flow that is still running is left alone, since a second one would share m_flowSteps
        // and could play a step twice. The timer below is started in both cases.
        if (m_flow.IsDone()) {
            m_flow = StartRoutine(PlayPopupFlow());
        }
        CompleteAfter(m_popUpTime);
    };
    m_popUpHandler->ShowPopUp(true, 0, m_popUpDelay, {this, play});
}

Routine PuzzleDayRadio::PlayPopupFlow() {
    // A flow cut short by leaving goes on from the step that it had not played, after that step's wait.
    if (m_flowSteps < 1) {
        // Each wait begins when the step before it is done, so they add up: delays of 1, 2 and 3 s
        // would put the steps at 1, 3 and 6 s.
        co_await Seconds(m_delayAnimator);
        m_popupAnimator->SetTrigger("Start");
        m_onRadioPlayed.Invoke();
        // No co_await stands between the step and its mark, so a flow stopped at a wait has never
        // played a step without recording it.
        m_flowSteps = 1;
    }
    if (m_flowSteps < 2) {
        co_await Seconds(m_delayAudio);
        MusicAction.Trigger(PLAY_RADIO);
        m_flowSteps = 2;
    }
    // The last step has no check of its own, so a flow started again after a full one still waits
    // and shows the closing line.
    co_await Seconds(m_delayOS);
    PopUpEnd();
    m_flowSteps = FLOW_STEPS;
}

void PuzzleDayRadio::Reflect(TypeBuilder<PuzzleDayRadio>& type) {
    // The template's events find the operations by these strings, so a new name here has to be
    // matched there.
    type.Field("m_imgOpen", &PuzzleDayRadio::m_imgOpen)
        .Field("m_imgPlay", &PuzzleDayRadio::m_imgPlay)
        .Field("m_colliderOpen", &PuzzleDayRadio::m_colliderOpen)
        .Field("m_colliderPlay", &PuzzleDayRadio::m_colliderPlay)
        .Field("m_popUpHandler", &PuzzleDayRadio::m_popUpHandler)
        .Field("m_popUpDelay", &PuzzleDayRadio::m_popUpDelay)
        .Field("m_popUpTime", &PuzzleDayRadio::m_popUpTime)
        .Field("m_popupAnimator", &PuzzleDayRadio::m_popupAnimator)
        .Field("m_delayAnimator", &PuzzleDayRadio::m_delayAnimator)
        .Field("m_delayAudio", &PuzzleDayRadio::m_delayAudio)
        .Field("m_delayOS", &PuzzleDayRadio::m_delayOS)
        .Field("m_bgmAsset", &PuzzleDayRadio::m_bgmAsset)
        .Field("m_onRadioPlayed", &PuzzleDayRadio::m_onRadioPlayed)
        .Operation("OpenClip", &PuzzleDayRadio::OpenClip)
        .Operation("CloseClip", &PuzzleDayRadio::CloseClip)
        .Operation("AfterMessyClip", &PuzzleDayRadio::AfterMessyClip)
        .Operation("PutTapeIntoClip", &PuzzleDayRadio::PutTapeIntoClip)
        .Operation("PlayRadio", &PuzzleDayRadio::PlayRadio)
        .Operation("PopUpEnd", &PuzzleDayRadio::PopUpEnd);
}

}  // namespace Marlo::Puzzles
