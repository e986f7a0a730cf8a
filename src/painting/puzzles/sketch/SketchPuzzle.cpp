/*
 * Runs a sketch puzzle as two nested state machines. HandleFlowFSM, registered from Init to
 * Unload, ticks the outer one, which goes from setup through idling, painting and checking to
 * completion. The inner one takes a single element from preparing its canvas to its success scene,
 * and is ticked just while the outer one is in PaintingPhase. Input, delays, animator events and
 * clicks steer both by requesting states with Transit; the work is done on entering a state.
 * m_paintingKey names the element in hand, and m_completedKeys gathers the finished ones.
 */
#include "painting/puzzles/sketch/SketchPuzzle.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorEvents.h"
#include "engine/canvas/Image.h"
#include "engine/render/Camera.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/CanvasCameraController.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/ScreenCameraController.h"
#include "painting/puzzles/sketch/NotebookSketchElement.h"
#include "painting/puzzles/sketch/SketchElementPair.h"
#include "painting/tools/PanoramicPaintPuzzleBase.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "painting/tools/SimplePaintingHand.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleClickMask.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/Chapter.h"
#include "services/capture/UICanvasCapture.h"
#include "services/events/UpdateManager.h"
#include "ui/UIManager.h"

namespace Marlo::Puzzles {

constexpr int MOUSE_LINE = 0;

// Goes straight to PuzzleBase, so an Init that Base may have of its own is not run. InitPuzzle
// follows from the update that enters InitPhase.
template <class Base>
void SketchPuzzle<Base>::Init(Marlo::Chapter chapter) {
    PuzzleBase::Init(chapter);
    UpdateManager::RegisterUpdate({this, &SketchPuzzle::HandleFlowFSM});
    m_flowState.Transit(PuzzleFlowState::InitPhase);
}

template <class Base>
void SketchPuzzle<Base>::CurrentPuzzle() {
    Base::CurrentPuzzle();
    // A request made here could overtake `InitPhase`, when the puzzle is shown in the frame that made it.
    m_isEnteringPuzzle = true;
}

// Takes back the registration made in Init with the same object and method, so updates no longer
// reach an unloaded puzzle.
template <class Base>
void SketchPuzzle<Base>::Unload() {
    Base::Unload();
    UpdateManager::UnregisterUpdate({this, &SketchPuzzle::HandleFlowFSM});
}

// Without an input controller the call is dropped. InitPhase locks input whether or not there is
// one.
template <class Base>
void SketchPuzzle<Base>::LockInput(bool isLock) {
    if (this->m_inputController) {
        Base::LockInput(isLock);
    }
}

// Both ends of a stroke pass this test, so input outside PaintingPhase, or while locked, neither
// draws nor changes the paint state.
template <class Base>
bool SketchPuzzle<Base>::IsTakingStrokes() const {
    return !this->m_inputLock && m_flowState.Current() == PuzzleFlowState::PaintingPhase;
}

template <class Base>
void SketchPuzzle<Base>::OnBrushDown() {
    if (IsTakingStrokes()) {
        Base::OnBrushDown();
        m_paintState.Transit(PaintingPhaseState::Painting);
    }
}

template <class Base>
void SketchPuzzle<Base>::OnBrushUp() {
    if (IsTakingStrokes()) {
        Base::OnBrushUp();
        m_paintState.Transit(PaintingPhaseState::AreaChecking);
    }
}

template <class Base>
void SketchPuzzle<Base>::HandleFlowFSM() {
    const PuzzleFlowState state = m_flowState.Tick();
    // Comes before the inner machine is ticked, so that on entering PaintingPhase its request for
    // Enter is already made in the same update.
    if (m_flowState.Entering()) {
        EnterFlowState(state);
    }
    // Setup is done while the puzzle is still hidden. The flow then waits here until CurrentPuzzle
    // has set the flag.
    if (state == PuzzleFlowState::InitPhase && m_isEnteringPuzzle) {
        m_flowState.Transit(PuzzleFlowState::EnterPhase);
    } else if (state == PuzzleFlowState::PaintingPhase) {
        HandlePaintingFSM();
    }
}

template <class Base>
void SketchPuzzle<Base>::EnterFlowState(PuzzleFlowState state) {
    switch (state) {
        case PuzzleFlowState::InitPhase:
            this->InitPuzzle();
            LockInput(true);
            InitAnimatorEvents();
            InitSketches();
            if (m_simplePaintingHand) {
                InitPaintingHand();
            }
            break;
        case PuzzleFlowState::EnterPhase:
            if (this->m_inputController) {
                InitInputSettings();
            }
            m_flowState.Transit(PuzzleFlowState::IdlePhase);
            break;
        case PuzzleFlowState::IdlePhase:
            // Without a fixed order nothing happens here, and the flow rests until CheckPaintStart
            // is called with a key.
            if (IsSequential()) {
                StartNextInSequence();
            }
            break;
        case PuzzleFlowState::PaintingPhase:
            m_paintState.Transit(PaintingPhaseState::Enter);
            break;
        case PuzzleFlowState::CheckPhase:
            // Returning to IdlePhase opens the choice of the next element.
            m_flowState.Transit(IsAllCompleted() ? PuzzleFlowState::CompletePhase : PuzzleFlowState::IdlePhase);
            break;
        case PuzzleFlowState::CompletePhase:
            this->OnCompleted();
            break;
        case PuzzleFlowState::Unknown:
            break;
    }
}

template <class Base>
void SketchPuzzle<Base>::HandlePaintingFSM() {
    const PaintingPhaseState state = m_paintState.Tick();
    if (m_paintState.Entering()) {
        EnterPaintState(state);
    }
}

template <class Base>
void SketchPuzzle<Base>::EnterPaintState(PaintingPhaseState state) {
    switch (state) {
        case PaintingPhaseState::Enter:
            if (const SketchElementPair* setting = FindSetting(m_paintingKey)) {
                m_currentElement = setting->Element;
                PrepareCanvasWith(*setting);
            } else {
                Log::Error("Element not found with key : {}", m_paintingKey);
            }
            m_paintState.Transit(PaintingPhaseState::CameraMovement);
            break;
        case PaintingPhaseState::CameraMovement:
            // No next state is requested here. The animation has to send PAINT_PREPARED, which
            // leads to NotebookPerformance.
            SetAnimatorParams_ItemKey(m_paintingKey);
            SetAnimatorParams_Paint(true);
            break;
        case PaintingPhaseState::NotebookPerformance:
            LocateNotebook();
            m_paintState.Transit(PaintingPhaseState::PaintingIdle);
            break;
        case PaintingPhaseState::PaintingIdle:
            LockInput(false);
            // Closes a line that may still be open, so the next stroke does not continue from an
            // earlier position.
            this->m_inputController->EndLine(MOUSE_LINE, Vec2(0));
            break;
        case PaintingPhaseState::Painting:
            m_simplePaintingHand->MoveHandToPivotOf(*m_currentElement);
            break;
        case PaintingPhaseState::AreaChecking:
            LockInput(true);
            m_simplePaintingHand->PlaceHandIdle();
            // The share has to exceed the rate: with a rate of 0.8, exactly 0.8 goes back to
            // PaintingIdle and 0.81 succeeds. Going back unlocks the input and leaves the canvas
            // as it is, so further strokes add to what is already uncovered.
            m_paintState.Transit(GetPaintResult() > m_successRate ? PaintingPhaseState::SuccessPerformance
                                                                  : PaintingPhaseState::PaintingIdle);
            break;
        case PaintingPhaseState::SuccessPerformance:
            PerformSuccess();
            break;
        case PaintingPhaseState::WaitingClick:
            m_mask->OnClickAction({this, &SketchPuzzle::OnClickToNextPaint});
            break;
        case PaintingPhaseState::TriggerExitAnim:
            SetAnimatorParams_ItemKey("");
            SetAnimatorParams_Paint(false);
            m_paintState.Transit(PaintingPhaseState::Exit);
            break;
        case PaintingPhaseState::Exit:
            LeaveAfterExitClip();
            break;
        case PaintingPhaseState::Unknown:
            break;
    }
}

template <class Base>
void SketchPuzzle<Base>::InitAnimatorEvents() {
    // The puzzle is still hidden, so its children are inactive.
    m_animEvent = this->template GetComponentInChildren<AnimatorEvents>(Inactive::Include);
    // An event that is not found is passed over, and then the state tied to it is not requested
    // from here.
    const auto requestOn = [this](std::string_view eventName, PaintingPhaseState state) {
        if (ContentEvent<>* event = m_animEvent ? m_animEvent->Find(eventName) : nullptr) {
            event->Add({this, [this, state] { m_paintState.Transit(state); }});
        }
    };
    requestOn(PAINT_PREPARED, PaintingPhaseState::NotebookPerformance);
    if (IsSequential()) {
        requestOn(NEXT_ELEMENT, PaintingPhaseState::CameraMovement);
    }
}

// Sketches stay hidden until PrepareCanvasWith has laid the cover over them; otherwise the player
// would see the drawing in advance.
template <class Base>
void SketchPuzzle<Base>::InitSketches() {
    for (NotebookSketchElement* element :
         this->template GetComponentsInChildren<NotebookSketchElement>(Inactive::Include)) {
        element->Original->Owner().SetActive(false);
    }
}

// Runs once, in InitPhase. A second run would add the two handlers again.
template <class Base>
void SketchPuzzle<Base>::InitPaintingHand() {
    m_simplePaintingHand->Init();
    this->m_inputController->OnBeginLinePos().Add({m_simplePaintingHand, &SimplePaintingHand::FollowPointer});
    this->m_inputController->OnContinueLinePos().Add({m_simplePaintingHand, &SimplePaintingHand::FollowPointer});
}

template <class Base>
void SketchPuzzle<Base>::InitInputSettings() {
    // Kept as the fixed base for element scales. With a default of 2, scales of 1.5 and 0.5 give 3
    // and then 1; multiplying the current value instead would give 1.5 for the second.
    m_defaultBrushScale = this->m_inputController->LineConfig->Scale;
    this->m_inputController->LimitRectInput = false;
}

template <class Base>
void SketchPuzzle<Base>::StartNextInSequence() {
    // The key is copied because the delayed call uses it after this method has returned. Past the
    // end of the list, at() throws.
    const std::string key = m_sketchSettings.at(m_elementPtr++).Key;
    UIManager::I()->LetterBox().Show();
    // CheckPaintStart is virtual, so a derived puzzle's own checks apply to this start too.
    this->DelayCall(m_sequentialStartDelay, [this, key] { CheckPaintStart(key); });
}

// The key is stored at once, while PaintingPhase follows after the delay. Input stays locked in
// between and until PaintingIdle.
template <class Base>
void SketchPuzzle<Base>::CheckPaintStart(const std::string& key) {
    LockInput(true);
    m_paintingKey = key;
    this->DelayCall(m_startCameraDelay, [this] { m_flowState.Transit(PuzzleFlowState::PaintingPhase); });
}

// With three elements in sequence, IdlePhase takes index 0 and leaves m_elementPtr at 1. The
// clicks after the first and second drawings take 1 and 2, and the third finds 3 < 3 false and
// starts the exit. Without a sequence every click leads to the exit, and the next choice is made
// in IdlePhase.
template <class Base>
void SketchPuzzle<Base>::OnClickToNextPaint() {
    if (IsSequential() && m_elementPtr < std::ssize(m_sketchSettings)) {
        m_paintingKey = m_sketchSettings[m_elementPtr++].Key;
        m_paintState.Transit(PaintingPhaseState::Enter);
    } else {
        m_paintState.Transit(PaintingPhaseState::TriggerExitAnim);
    }
}

// Returns the first setting with this key, or null if there is none. The pointer leads into
// m_sketchSettings, so it holds as long as that list is not changed.
template <class Base>
const SketchElementPair* SketchPuzzle<Base>::FindSetting(const std::string& key) const {
    const auto found = std::ranges::find(m_sketchSettings, key, &SketchElementPair::Key);
    return found == m_sketchSettings.end() ? nullptr : &*found;
}

template <class Base>
bool SketchPuzzle<Base>::IsCompleted(const std::string& key) const {
    return std::ranges::find(m_completedKeys, key) != m_completedKeys.end();
}

template <class Base>
void SketchPuzzle<Base>::SetAnimatorParams_ItemKey(const std::string& key) {
    for (const SketchElementPair& setting : m_sketchSettings) {
        // Setting every bool, and not just the wanted one, switches off the element shown before.
        // An empty key matches nothing, even a setting whose own key is empty.
        m_animator->SetBool(setting.Key, !key.empty() && key == setting.Key);
    }
}

template <class Base>
void SketchPuzzle<Base>::SetAnimatorParams_Paint(bool isPainting) {
    m_animator->SetBool("IsPainting", isPainting);
}

// The order matters: the cover must exist before the sketch is made active, and the page copy that
// CreateSketchToCanvas puts below it must still be there for the capture at the end.
template <class Base>
void SketchPuzzle<Base>::PrepareCanvasWith(const SketchElementPair& setting) {
    setting.Element->CreateSketchToCanvas(*this->m_paintController);
    AlignInput();
    setting.Element->Original->Owner().SetActive(true);
    this->m_inputController->LineConfig->Scale = setting.Scale * m_defaultBrushScale;
    PrepareForPaintData(*setting.Element->GetTexture());
    GenerateClippedNotebookPage();
}

template <class Base>
void SketchPuzzle<Base>::GenerateClippedNotebookPage() {
    // The callback holds its own reference to the element, so it does not depend on
    // m_currentElement when the capture arrives. The page copy goes after its picture has been put
    // on the canvas.
    const auto cover = [this, element = m_currentElement](const std::shared_ptr<Texture2D>& blankPage) {
        this->m_paintController->ClearCanvas(blankPage);
        element->RemoveClonePage();
    };
    UICanvasCapture::I()->GetTexFromElements(*PuzzleManager::I()->Canvas(), this->BackLayerImage(), {}, {this, cover});
}

template <class Base>
void SketchPuzzle<Base>::LocateNotebook() {
    m_simplePaintingHand->AlignHiddenRoot(*m_currentElement, SimplePaintingHand::TOP_LEFT_CORNER);
    m_simplePaintingHand->PlaceHandIdle();
    // The page has moved since it was prepared, and the bounds of a stroke must follow it.
    this->m_paintController->RefreshCanvasProperty();
    this->m_paintController->CanvasCameraController->Refresh();
    // Input was aligned in PrepareCanvasWith as well, but for the place the page had before the
    // animation.
    AlignInput();
}

template <class Base>
void SketchPuzzle<Base>::AlignInput() {
    this->m_inputController->RefreshPosAndScale(PuzzleManager::I()->PuzzleCamera()->GetTransform().Position());
}

// Gives the uncovered share of the current element. The previous copy is handed back to
// ReadBackLayer for reuse. With no element the result is 0, which does not pass a rate of 0 or
// more.
template <class Base>
float SketchPuzzle<Base>::GetPaintResult() const {
    if (!m_currentElement) {
        Log::Error("No handle element now.");
        return 0;
    }
    // A page-sized read-back and a new page-sized picture cost the frame that ends a stroke more than it has.
    m_coverCopy = this->m_paintController->ReadBackLayer(m_coverCopy, SketchSamples::RowsRead);
    return m_samples.UncoveredShare(*m_coverCopy);
}

template <class Base>
void SketchPuzzle<Base>::PerformSuccess() {
    // Clears the current element at once, while the callback keeps a reference for the time the
    // performance takes.
    const Ref<NotebookSketchElement> finished = std::exchange(m_currentElement, nullptr);
    const auto waitForClick = [this, finished] {
        // Recorded before WaitingClick is requested, because the click may lead on to the check
        // for completion. The key is still the right one, as it changes no earlier than that
        // click.
        m_completedKeys.push_back(m_paintingKey);
        finished->RemoveMaskImage();
        m_paintState.Transit(PaintingPhaseState::WaitingClick);
    };
    finished->FinishPerform(m_pageFadeOut, m_textFadeIn, m_prerenFadeIn).OnComplete({this, waitForClick});
    this->PlayOneShot(m_drawingSuccessSound);
}

template <class Base>
void SketchPuzzle<Base>::LeaveAfterExitClip() {
    // Takes the length of whatever state the animator is in at this moment. If BUFFER_TIME were
    // 0.5, a clip of 2 would give a delay of 1.5, and a clip of 0.3 would give 0 and not a
    // negative delay.
    const float clipLength = m_animator->GetCurrentStateInfo(DEFAULT_ANIM_LAYER).length;
    this->DelayCall(std::max(clipLength - BUFFER_TIME, 0.f), [this] {
        m_flowState.Transit(PuzzleFlowState::CheckPhase);
        m_paintState.Transit(PaintingPhaseState::Unknown);
    });
}

template <class Base>
void SketchPuzzle<Base>::Reflect(TypeBuilder<SketchPuzzle>& type) {
    type.Field("m_animator", &SketchPuzzle::m_animator)
        .Field("m_sketchSettings", &SketchPuzzle::m_sketchSettings)
        .Field("m_simplePaintingHand", &SketchPuzzle::m_simplePaintingHand)
        .Field("m_successRate", &SketchPuzzle::m_successRate)
        .Field("m_startCameraDelay", &SketchPuzzle::m_startCameraDelay)
        .Field("m_pageFadeOut", &SketchPuzzle::m_pageFadeOut)
        .Field("m_prerenFadeIn", &SketchPuzzle::m_prerenFadeIn)
        .Field("m_textFadeIn", &SketchPuzzle::m_textFadeIn)
        .Field("m_drawingSuccessSound", &SketchPuzzle::m_drawingSuccessSound)
        .Field("m_sequentialStartDelay", &SketchPuzzle::m_sequentialStartDelay)
        .Field("m_mask", &SketchPuzzle::m_mask)
        .Operation("CompletePuzzle", &SketchPuzzle::CompletePuzzle)
        .Operation("OnPuzzleComplete", &SketchPuzzle::OnPuzzleComplete);
}

// The template's members are defined in this file, so other files can use them just for the bases
// instantiated here. Another base needs its own line.
template class SketchPuzzle<PuzzlePaintBase>;
template class SketchPuzzle<PanoramicPaintPuzzleBase>;
REGISTER_TYPE(CloseUpSketchPuzzle, PuzzlePaintBase);
REGISTER_TYPE(PanoramicSketchPuzzle, PanoramicPaintPuzzleBase);

}  // namespace Marlo::Puzzles
