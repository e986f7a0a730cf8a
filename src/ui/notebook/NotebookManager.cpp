/*
 * Sets up the book once, then lets taps, the back key and puzzle boards act on it. Init measures
 * poses and collects pages from the open template and ends by hiding it, so everything it reads
 * must come before that last switch. Two pieces of state decide what a tap does: m_isLock turns
 * away opening and puzzle requests, while m_btnMode and ClickEvent settle whether the close button
 * is ignored, runs a stored action or shuts the book. A board borrows that button from PuzzleStart
 * until PuzzleEnd, which may leave one last action for the next click.
 */
#include "ui/notebook/NotebookManager.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Book.h"
#include "engine/canvas/Image.h"
#include "engine/input/physics/BoxCollider2D.h"
#include "engine/render/Texture.h"
#include "framework/extensions/SceneExtensions.h"
#include "game/Main.h"
#include "services/audio/PraxAudioManager.h"
#include "services/input/BackController.h"
#include "services/tween/UIHepler.h"
#include "ui/IngameUI.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookPage.h"
#include "ui/notebook/PageFlipper.h"
#include "ui/notebook/puzzles/NotebookFamiliarPaintingPage.h"
#include "ui/notebook/puzzles/NotebookMemoryPage.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookManager, Component);

namespace {

/// A second after the template that loaded them, so that the workers have long decoded the book's pictures.
constexpr int FRAMES_BEFORE_SENDING_BOOK = 30;

}  // namespace

// The poses, m_alphaShine and m_tabs are left out, since Init derives them from the references
// registered here.
void NotebookManager::Reflect(TypeBuilder<NotebookManager>& type) {
    type.Field("m_mode", &NotebookManager::m_mode)
        .Field("m_param", &NotebookManager::m_param)
        .Field("m_centerPoint", &NotebookManager::m_centerPoint)
        .Field("m_rightBottomPoint", &NotebookManager::m_rightBottomPoint)
        .Field("m_moveRoot", &NotebookManager::m_moveRoot)
        .Field("m_bookRoot", &NotebookManager::m_bookRoot)
        .Field("m_closeButton", &NotebookManager::m_closeButton)
        .Field("m_homeButton", &NotebookManager::m_homeButton)
        .Field("m_trigger", &NotebookManager::m_trigger)
        .Field("m_book", &NotebookManager::m_book)
        .Field("m_flipper", &NotebookManager::m_flipper)
        .Field("m_gettingPoint", &NotebookManager::m_gettingPoint)
        .Field("m_coverTop", &NotebookManager::m_coverTop)
        .Field("m_coverClose", &NotebookManager::m_coverClose)
        .Field("m_coverOpen", &NotebookManager::m_coverOpen)
        .Field("m_tabList", &NotebookManager::m_tabList)
        .Field("m_imgShine", &NotebookManager::m_imgShine)
        .Field("m_colorsPage", &NotebookManager::m_colorsPage)
        .Field("m_sunFlowerPage", &NotebookManager::m_sunFlowerPage)
        .Field("m_missingCatPage", &NotebookManager::m_missingCatPage)
        .Field("m_familiarPaintingPage", &NotebookManager::m_familiarPaintingPage)
        .Field("m_umberPicturePage", &NotebookManager::m_umberPicturePage)
        .Field("m_puzzleRoot", &NotebookManager::m_puzzleRoot)
        .Field("m_maskCollider", &NotebookManager::m_maskCollider)
        .Field("m_maskPosZ", &NotebookManager::m_maskPosZ)
        .Field("m_pathBrush", &NotebookManager::m_pathBrush)
        .Field("m_rootBrush", &NotebookManager::m_rootBrush)
        .Operation("TriggerToOpen", &NotebookManager::TriggerToOpen)
        .Operation("TriggerToIcon", &NotebookManager::TriggerToIcon)
        .Operation("TriggerPointerDown_Book", &NotebookManager::TriggerPointerDown_Book)
        .Operation("TriggerPointerUp_Book", &NotebookManager::TriggerPointerUp_Book)
        .Operation("TriggerDragLeftPage", &NotebookManager::TriggerDragLeftPage)
        .Operation("TriggerDragRightPage", &NotebookManager::TriggerDragRightPage)
        .Operation("TriggerDragRelease", &NotebookManager::TriggerDragRelease)
        .Operation("TriggerClick_CloseButton", &NotebookManager::TriggerClick_CloseButton)
        .Operation("TriggerClick_GoHome", &NotebookManager::TriggerClick_GoHome)
        .Operation("TriggerGettingZodiBrush", &NotebookManager::TriggerGettingZodiBrush);
}

void NotebookManager::Init() {
    // Must be read before the glow is set to 0 further down; PlayBookEffect later fades up to this
    // value.
    m_alphaShine = m_imgShine->Alpha();
    m_maskCollider->SetEnabled(false);
    ExtensionMethods::SetLocalPositionZ(m_maskCollider->GetTransform(), m_maskPosZ);
    // GotoPage below marks tab 1 through m_tabs, so the map has to be filled first.
    InitTabs();
    CalculatePositions();
    if (m_mode == FlowMode::Ingame) {
        InitPuzzlePages();
    }
    UIHepler::SetImageAlpha(m_imgShine, 0, true);
    // Paper 0 gets the numbers -1 and 0, paper 1 gets 1 and 2, paper 2 gets 3 and 4. A page's
    // number follows from its place in Papers, so reordering them renumbers the book.
    for (int paper = 0; const Paper& sides : m_book->Papers) {
        InitPage(sides.Front, GetPageNumber(paper));
        InitPage(sides.Back, GetPageNumber(paper) + 1);
        ++paper;
    }
    SetButtonMode(NotebookButton::Close, false);
    GotoPage(1, false);
    // What the open book shows, listed while the template still has it open, goes to the device well before the
    // first item flies in, since that frame also starts the blur and the card and drew about one and a half million
    // of the book's pixels. It is held for as long as the notebook is anyway.
    const std::vector<std::shared_ptr<Texture>> shown = m_moveRoot->Owner().ShownPictures();
    StartRoutine(ExtensionMethods::SendPicturesAhead({shown.begin(), shown.end()}, FRAMES_BEFORE_SENDING_BOOK));
    SwitchState(NotebookState::Hidden, false);
}

// Stops a switch that is still running, so that it does not go on moving a destroyed book. The
// back key entry is given up only in the Open state.
void NotebookManager::OnDestroy() {
    m_sequence.Kill();
    if (IsOpening()) {
        BackController::Unregister(BackPriority::NotebookOpen);
    }
}

// The memory pages ask through PuzzleStartEvent, and the handler picks the overload that checks
// m_isLock before it starts them.
void NotebookManager::InitPuzzlePages() {
    for (NotebookMemoryPage* page : {&*m_sunFlowerPage, &*m_missingCatPage, &*m_umberPicturePage}) {
        page->Init();
        page->PuzzleStartEvent.Add({this, [this](NotebookPuzzlePageBase& asking) { PuzzleStart(asking); }});
    }
    m_familiarPaintingPage->Init();
}

// Each offset is one cover marker seen from the other. Without rotation or scale, a closed marker
// at x = 0 and an open one at x = -4 give m_hiddenPos.x = -4 and m_iconPos.x = 4.
void NotebookManager::CalculatePositions() {
    m_hiddenPos = m_coverClose->InverseTransformPoint(m_coverOpen->Position());
    m_iconPos = m_coverOpen->InverseTransformPoint(m_coverClose->Position());
    m_coverClosePos = m_coverTop->Parent()->InverseTransformPoint(m_coverClose->Position());
    m_coverOpenPos = m_coverTop->Parent()->InverseTransformPoint(m_coverOpen->Position());
}

void NotebookManager::PuzzleStart(NotebookPuzzlePageBase& page) {
    if (!m_isLock) {
        page.PuzzleStart();
    }
}

// The single m_defaultParent remembers where the board came from, so only one board can be lifted
// at a time.
void NotebookManager::PuzzleStart(SceneObject& puzzle, bool isLeaveHalfway, Action onClick) {
    m_maskCollider->SetEnabled(true);
    m_defaultParent = puzzle.Parent();
    puzzle.SetParent(m_puzzleRoot);
    // One unit in front of the mask: with the default of -3 the board stands at -4, so the mask
    // covers the pages but not the board.
    ExtensionMethods::SetLocalPositionZ(puzzle.GetTransform(), m_maskPosZ - 1);
    SetButtonMode(isLeaveHalfway ? NotebookButton::PuzzleExit : NotebookButton::Hidden, true);
    ClickEvent = std::move(onClick);
}

// Emptying m_defaultParent means that a second call, or one without a lifted board, moves nothing.
// The button fades in after a finished puzzle and is set at once after one left half way.
void NotebookManager::PuzzleEnd(SceneObject& puzzle, bool isLeaveHalfway,
                                std::optional<std::vector<ActionEvent>> events) {
    m_maskCollider->SetEnabled(false);
    if (m_defaultParent) {
        puzzle.SetParent(std::exchange(m_defaultParent, nullptr));
        ExtensionMethods::SetLocalPositionZ(puzzle.GetTransform(), 0);
    }
    // Drops the board's own exit action, which must not run once the board is back on its page.
    ClickEvent = {};
    if (events && !isLeaveHalfway) {
        // Captures a copy of the events, because the click comes long after this call has
        // returned. They are raised as soon as TriggerToIcon returns, not from its completion
        // callback.
        ClickEvent = [this, events] {
            TriggerToIcon();
            std::ranges::for_each(*events, DomainEvents::Raise<ActionEvent>);
        };
    }
    SetButtonMode(NotebookButton::Close, !isLeaveHalfway);
}

// An open book has no opening left to wait for, so the page starts right here. Otherwise it waits
// in m_autoPuzzle, where a later request replaces it.
void NotebookManager::TriggerAutoPuzzle(NotebookPuzzlePageBase& page) {
    m_autoPuzzle = &page;
    if (IsOpening()) {
        TweenToOpenCompleted();
    }
}

// The exchange makes a request count once, so the next opening does not start the same puzzle
// again.
void NotebookManager::TweenToOpenCompleted() {
    if (NotebookPuzzlePageBase* page = std::exchange(m_autoPuzzle, nullptr)) {
        page->PuzzleStart();
    }
}

Vec3 NotebookManager::GettingPoint() const { return m_gettingPoint->Position(); }

// With the glow, both sequences last TimeIn + TimeWaiting + TimeOut and end together. Without it
// the body does not swell: it waits, then eases from its present scale back to 1. The callback
// hangs on the body, so it runs in both cases.
void NotebookManager::PlayBookEffect(bool isShine, Action fnCompleteEvent) {
    const TweenPingPongParam& pulse = m_param->TweenShakeBook;
    const Sequence body = Sequence::Create();
    if (isShine) {
        m_imgShine->Owner().SetActive(true);
        Sequence::Create()
            .Append(Tweens::Fade(*m_imgShine, m_alphaShine, pulse.TimeIn).SetEase(pulse.CurveIn))
            .AppendInterval(pulse.TimeWaiting)
            .Append(Tweens::Fade(*m_imgShine, 0, pulse.TimeOut).SetEase(pulse.CurveOut))
            .OnComplete({this, [this] { UIHepler::SetImageAlpha(m_imgShine, 0, true); }});
        body.Append(Tweens::Scale(*m_moveRoot, Vec3(m_param->ScaleShakeBook), pulse.TimeIn).SetEase(pulse.CurveIn));
    }
    body.AppendInterval(pulse.TimeWaiting)
        .Append(Tweens::Scale(*m_moveRoot, Vec3(1), pulse.TimeOut).SetEase(pulse.CurveOut))
        .OnComplete(std::move(fnCompleteEvent));
}

// Takes the screen's centre as seen from the target and moves the body there, which shifts the
// target towards the centre. Without rotation or scale, a target 2 to the right gives x = -2.
// Scale and move take the same time, so the move alone carries the callback.
void NotebookManager::FocusPoint(const Transform& target, Action fnCompleted) {
    const TweenParam& focus = m_param->TweenFocusPoint;
    const Vec2 point = target.InverseTransformPoint(m_centerPoint->Position());
    Shaped(Tweens::Scale(*m_moveRoot, {Vec2(m_param->ScaleFocusPoint), 1}, focus.Time), focus);
    Shaped(Tweens::LocalMove(*m_moveRoot, {point, 0}, focus.Time), focus).OnComplete(std::move(fnCompleted));
}

// The position is restored only for an open book; as an icon or hidden, the body belongs elsewhere
// than at the centre.
void NotebookManager::ResetFocus() {
    m_moveRoot->SetLocalScale(Vec3(1));
    if (IsOpening()) {
        m_moveRoot->SetPosition(m_centerPoint->Position());
    }
}

// The mode changes at once, before any fade, so a click during the fade already follows the new
// one. Older tweens are killed first, or a previous fade could finish later and settle on its own
// alpha.
void NotebookManager::SetButtonMode(NotebookButton mode, bool isTween) {
    m_btnMode = mode;
    const float alpha = mode == NotebookButton::Hidden ? 0 : 1;
    const Action settle{this, [this, alpha] { UIHepler::SetImageAlpha(m_closeButton, alpha, true); }};
    Tweens::KillAll(*m_closeButton);
    if (!isTween) {
        settle();
        return;
    }
    m_closeButton->Owner().SetActive(true);
    // Starts from the opposite end whatever the button showed before: 0 when it is to appear, 1
    // when it is to vanish.
    m_closeButton->SetAlpha(1 - alpha);
    Tweens::Fade(*m_closeButton, alpha, m_param->FadeClickBtn.Time)
        .SetEase(m_param->FadeClickBtn.Curve)
        .OnComplete(settle);
}

// The switch waits for the bounce to end, while the event and the sound come at once.
void NotebookManager::TriggerToOpen() {
    if (!m_isLock) {
        OpenNotebookAction.Invoke();
        PraxAudioManager::I()->PlaySoundOneShotMono(m_param->SoundOpenNotebook);
        PlayBookEffect(false, {this, [this] { SwitchState(NotebookState::Open, true); }});
    }
}

// An icon is of no use without items, so an empty notebook goes to Hidden. The close events run
// from the switch's callback.
void NotebookManager::TriggerToIcon() {
    SwitchState(m_items.empty() ? NotebookState::Hidden : NotebookState::Icon, true,
                {this, &NotebookManager::InvokeCloseEvents});
}

void NotebookManager::TriggerPointerDown_Book() { m_moveRoot->SetLocalScale({Vec2(m_param->ScaleShakeBook), 1}); }

void NotebookManager::TriggerPointerUp_Book() { m_moveRoot->SetLocalScale(Vec3(1)); }

void NotebookManager::TriggerClick_CloseButton() {
    if (m_btnMode == NotebookButton::Hidden) {
        return;  // The back key and a button that is still fading get here too, and the board must not be left.
    }
    // ClickEvent is emptied before the action runs, because the action may itself set it, as
    // PuzzleEnd does. The mode then returns to Close, so the next click can shut the book.
    if (const Action pending = std::exchange(ClickEvent, {})) {
        pending();
        SetButtonMode(NotebookButton::Close, false);
    } else {
        TriggerToIcon();
    }
}

void NotebookManager::TriggerClick_GoHome() {
    if (!m_isLock) {
        Main::I()->GoHome({}, {});
    }
}

// With a puzzle that may be left, the first click runs its exit action and the book can stay open,
// so the mask is armed again for the click that closes it.
void NotebookManager::OnBoarderMaskClick() {
    TriggerClick_CloseButton();
    if (IsOpening()) {  // The mask's click works once, and this one did not close the book.
        UIManager::I()->Ingame->ShowBlockMask(*this, {this, &NotebookManager::OnBoarderMaskClick});
    }
}

}  // namespace Marlo::UI
