/*
 * Runs the exhibit puzzle, in which a list of drafts is uncovered one after another by brush
 * strokes. Init sizes the page and lays the first cover, CurrentPuzzle starts the flow, and
 * TickFlowFSM drives it from then on. Within the Paint state a second machine goes from Idle
 * through Painting to CheckArea, which measures the cover when the brush lifts. A success plays
 * the draft's animation, whose end hands control back to the outer flow. Once the draft index
 * passes the last draft, the puzzle zooms out and completes.
 */
#include "painting/puzzles/exhibit/PuzzleExhibitPaint.h"

#include <utility>

#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/ScreenCameraController.h"
#include "painting/puzzles/ScratchPuzzleBase.h"
#include "painting/puzzles/exhibit/ExhibitPaintDraft.h"
#include "painting/puzzles/exhibit/ExhibitSuccessAnim.h"
#include "painting/tools/PaintingHand.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "puzzles/framework/PuzzleTweenGroup.h"
#include "services/Chapter.h"
#include "services/audio/MusicAction.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/events/UpdateManager.h"
#include "services/settings/OSShuffleGroup.h"
#include "services/tween/UIHepler.h"
#include "services/util/RectTransformHelper.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleExhibitPaint, ScratchPuzzleBase);

void PuzzleExhibitPaint::Reflect(TypeBuilder<PuzzleExhibitPaint>& type) {
    type.Field("m_paintDrafts", &PuzzleExhibitPaint::m_paintDrafts)
        .Field("m_zoomOut", &PuzzleExhibitPaint::m_zoomOut)
        .Field("m_zoomDelay", &PuzzleExhibitPaint::m_zoomDelay)
        .Field("m_paintStartOS", &PuzzleExhibitPaint::m_paintStartOS)
        .Field("m_handMoveDuration", &PuzzleExhibitPaint::m_handMoveDuration);
}

void PuzzleExhibitPaint::Init(Marlo::Chapter chapter) {
    const auto cover = CoverTexture();
    // The page takes the pixel size of the first cover, and the config is in place before
    // InitPuzzle runs. Laying a later cover does not replace it.
    m_paintController->PageConfig = PreparePageConfig(*cover);
    InitPuzzle();
    PuzzleBase::Init(chapter);
    // Unload removes this registration with the same object and method pair; the two have to stay
    // alike.
    UpdateManager::RegisterUpdate({this, &PuzzleExhibitPaint::TickFlowFSM});
    PrepareScratchCanvas(cover, 0);
}

void PuzzleExhibitPaint::InitView() {
    PuzzlePaintBase::InitView();
    // A puzzle entered after it was solved goes straight to its finished look. The hand hides with
    // a duration of 0, so no animation is seen.
    if (m_enterState == PuzzleState::After) {
        LockInput(true);
        m_paintingHand->Hide(0);
        SetPuzzleViewToComplete();
    }
}

void PuzzleExhibitPaint::CurrentPuzzle() {
    PuzzlePaintBase::CurrentPuzzle();
    m_flowState.Transit(ExhibitPaintFlowState::Enter);
}

void PuzzleExhibitPaint::Unload() { UpdateManager::UnregisterUpdate({this, &PuzzleExhibitPaint::TickFlowFSM}); }

// Gives one name per draft in list order. Repeated and empty names are kept.
std::vector<std::string> PuzzleExhibitPaint::GetMusicEvents() const {
    std::vector<std::string> events;
    for (const Ref<ExhibitPaintDraft>& draft : m_paintDrafts) {
        events.push_back(draft->CrossEventName);
    }
    return events;
}

std::shared_ptr<Texture2D> PuzzleExhibitPaint::CoverTexture() const {
    return RenderTextureHelper::Sprite2Texture(CurrentDraft().Before->GetSprite().get());
}

std::shared_ptr<PageConfig> PuzzleExhibitPaint::PreparePageConfig(const Texture2D& cover) const {
    return BlankPageConfig::Create(Owner().Name(), Vec2(cover.Width(), cover.Height()));
}

void PuzzleExhibitPaint::PrepareScratchCanvas(const std::shared_ptr<Texture2D>& cover, int draftIndex) {
    SetActivate(draftIndex);
    CopyCanvasRectTransform();
    m_paintController->ClearCanvas(cover);
    // The success animation leaves this layer at alpha 0. Without the reset, the next draft's
    // cover would be invisible.
    BackLayerImage().SetAlpha(1);
}

// Only switches things on. Drafts that are already finished stay active when the next one begins.
void PuzzleExhibitPaint::SetActivate(int draftIndex) {
    const ExhibitPaintDraft& draft = *m_paintDrafts.at(draftIndex);
    draft.Owner().SetActive(true);
    draft.Scratched->Owner().SetActive(true);
    UIHepler::SetActive(draft.BackgroundRoot, true);
}

void PuzzleExhibitPaint::CopyCanvasRectTransform() {
    const Transform& before = CurrentDraft().Before->GetTransform();
    RectTransformHelper::CopyValue(before, BackLayerImage().GetTransform());
    // The two have different parents, and the canvas's moves from draft to draft.
    BackLayerImage().GetTransform().SetPosition(before.Position());
}

void PuzzleExhibitPaint::SetPuzzleViewToComplete() {
    // The last draft alone gets the finished look, as it is the one on view when the puzzle ends.
    const ExhibitPaintDraft& last = *m_paintDrafts.back();
    UIHepler::SetActive(last.BackgroundRoot, true);
    last.Prerendered->Owner().SetActive(true);
    // A puzzle that is made anew for a second look still wears its first cover.
    last.Owner().SetActive(true);
    last.Scratched->Owner().SetActive(false);
    BackLayerImage().SetAlpha(0);
}

void PuzzleExhibitPaint::TickFlowFSM() {
    const ExhibitPaintFlowState state = m_flowState.Tick();
    // Entry code runs before the inner machine ticks. On a draft's first tick in Paint, the cover
    // is therefore laid and Idle requested by the time TickPaintFSM is called.
    if (m_flowState.Entering()) {
        EnterFlowState(state);
    }
    if (state == ExhibitPaintFlowState::Paint) {
        TickPaintFSM();
    }
}

void PuzzleExhibitPaint::EnterFlowState(ExhibitPaintFlowState state) {
    using enum ExhibitPaintFlowState;
    switch (state) {
        case Enter:
            m_inputController->LimitRectInput = false;
            m_flowState.Transit(Paint);
            m_paintingHand->Show(m_handMoveDuration);
            break;
        case Paint:
            // Init has laid the first cover already, but this runs for that draft as well, so that
            // all of them start alike. The canvas has to move to the draft before
            // UpdatePaintSetting, which lines the brush up with its new place.
            PrepareScratchCanvas(CoverTexture(), m_paintDraftIndex);
            UpdatePaintSetting();
            m_paintState.Transit(ExhibitPaintPaintingState::Idle);
            break;
        case CheckOverallSuccess:
            ++m_paintDraftIndex;
            // With two drafts the index goes from 0 to 1, which is below 2, and Paint is entered
            // again. The next success makes it 2 and leads to ZoomOut.
            m_flowState.Transit(m_paintDraftIndex < std::ssize(m_paintDrafts) ? Paint : ZoomOut);
            break;
        case ZoomOut:
            ShowOS(OS_FinalStep());
            m_paintingHand->Hide(m_handMoveDuration);
            if (m_zoomOut) {
                m_zoomOut->PlayAll();
            }
            // The flow rests in ZoomOut until this call fires. The delay applies even when there
            // is no zoom group to play.
            DelayCall(m_zoomDelay, [this] { m_flowState.Transit(WaitClick); });
            break;
        case WaitClick:
            ShowOS(OS_End());
            m_flowState.Transit(GameCompleted);
            break;
        case GameCompleted:
            OnCompleted();
            break;
        case Unknown:
            break;
    }
}

void PuzzleExhibitPaint::TickPaintFSM() {
    using enum ExhibitPaintPaintingState;
    const ExhibitPaintPaintingState state = m_paintState.Tick();
    if (m_paintState.Entering()) {
        EnterPaintState(state);
    }
    // The exchange clears the flag as it reads it, so one press causes one transition. A press and
    // a release that both come between two ticks are not lost: Idle takes the press, and the
    // release waits until a tick in Painting.
    if (state == Idle && std::exchange(m_isBrushDown, false)) {
        m_paintState.Transit(Painting);
    } else if (state == Painting && std::exchange(m_isBrushUp, false)) {
        m_paintState.Transit(CheckArea);
    }
}

void PuzzleExhibitPaint::EnterPaintState(ExhibitPaintPaintingState state) {
    using enum ExhibitPaintPaintingState;
    switch (state) {
        case Idle:
            LockInput(false);
            break;
        case Painting:
            if (m_paintStartOS) {
                ShowOS(m_paintStartOS->GetKey().OS);
            }
            break;
        case CheckArea:
            // Input is locked before the cover is measured. A failed check returns to Idle, which
            // unlocks it; after a success it stays locked until the next draft enters Idle.
            LockInput(true);
            m_paintState.Transit(IsClearedEnough() ? Success : Idle);
            break;
        case Success:
            PlaySuccess();
            // Parks the inner machine while the animation plays, since Unknown has no entry code
            // and no way out of its own. The next entry into Paint requests Idle and so wakes it.
            m_paintState.Transit(Unknown);
            break;
        case Unknown:
            break;
    }
}

void PuzzleExhibitPaint::PlaySuccess() {
    ExhibitPaintDraft& draft = CurrentDraft();
    if (draft.IsHideHand) {
        m_paintingHand->Hide(m_handMoveDuration);
    }
    const auto finish = [this] {
        m_flowState.Transit(ExhibitPaintFlowState::CheckOverallSuccess);
        // Transit does not run the entry code, which waits for TickFlowFSM. The draft index has
        // not moved yet, so this still reads the flag of the draft just finished and shows the
        // hand again only if it was hidden for that one.
        if (CurrentDraft().IsHideHand) {
            m_paintingHand->Show(m_handMoveDuration);
        }
    };
    draft.OnSuccessAnimation->Play(BackLayerImage(), {this, finish});
    // The volume change and the music event start along with the animation and do not wait for its
    // end.
    draft.OnSuccessVolumeCross.DoTransition();
    MusicAction.Trigger(draft.CrossEventName);
}

}  // namespace Marlo::Puzzles
