/*
 * Runs a repair puzzle through two nested state machines, both driven by one update callback. The
 * outer one covers set-up, entry, painting, success and leaving; the inner one runs only during
 * the painting phase and takes a stroke from brush down through scan and verdict to a wipe or an
 * accepted region. Input handlers do little more than set flags, which the ticks consume with
 * std::exchange when the state is ready for them. Input is locked at brush up and unlocked on
 * entering Idle, so each path after a stroke has to come back to Idle or end the painting.
 */
#include "painting/puzzles/repair/RepairPuzzleBase.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Ease.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/PageConfig.h"
#include "painting/puzzles/PaintingResults.h"
#include "painting/puzzles/PuzzlePaintSettings.h"
#include "painting/tools/DipController.h"
#include "painting/tools/EraserController.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "platform/analytics/MarloAnalyticsManager.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/Chapter.h"
#include "services/events/UpdateManager.h"

namespace Marlo::Puzzles {

namespace {

constexpr float WIPE_HAND_TIME = 0.7f;

}  // namespace

void RepairPuzzleBase::Init(Marlo::Chapter chapter) {
    PuzzleBase::Init(chapter);
    // The callbacks registered here are bound to this object, so Unload must take back the same
    // two pairs.
    UpdateManager::RegisterUpdate({this, &RepairPuzzleBase::TickPuzzleFlowFSM});
    MarloAnalyticsManager::RegisterQuitAnalytic({this, &RepairPuzzleBase::SendAnalytics});
}

void RepairPuzzleBase::Unload() {
    UpdateManager::UnregisterUpdate({this, &RepairPuzzleBase::TickPuzzleFlowFSM});
    MarloAnalyticsManager::UnregisterQuitAnalytic({this, &RepairPuzzleBase::SendAnalytics});
    // Rows still held when the puzzle is unloaded go out here, as the quit callback no longer
    // will.
    SendAnalytics();
}

void RepairPuzzleBase::InitView() {
    PuzzleBase::InitView();
    // A passed puzzle is tested first, so it opens for review even when it is entered as the
    // current one.
    if (PuzzleManager::I()->IsPassPuzzle(Key) || m_enterState == PuzzleState::After) {
        m_flowState.Transit(PuzzleFlowState::ReviewPhase);
    } else if (m_enterState == PuzzleState::Current) {
        m_flowState.Transit(PuzzleFlowState::InitPhase);
    } else if (m_enterState == PuzzleState::Before) {
        m_flowState.Transit(PuzzleFlowState::PreviewPhase);
    }
}

void RepairPuzzleBase::CurrentPuzzle() {
    PuzzlePaintBase::CurrentPuzzle();
    // Only a flag is set, because InitEnterData may not be reached yet. The flag waits until the
    // tick finds that state.
    m_isPuzzleEntered = true;
}

void RepairPuzzleBase::OnBackClick() {
    const PuzzleFlowState flow = m_flowState.Current();
    const bool isIdle = flow == PuzzleFlowState::PaintingPhase && m_paintState.Current() == PaintingPhaseState::Idle;
    const bool isOver = flow == PuzzleFlowState::EndPhase && CanLeaveAtEnd();
    // A press is dropped while a stroke is being painted, scanned, wiped or accepted, so leaving
    // can't cut into those steps. When it counts, the flag is left for the tick and input is
    // locked at once.
    if (m_enterState == PuzzleState::Before || m_enterState == PuzzleState::After || isIdle || isOver) {
        m_isBackPressed = true;
        LockInput(true);
    }
}

void RepairPuzzleBase::InitPuzzle() {
    // InitPhase can be entered again on a later visit. The set-up below runs once, so that visit
    // keeps the regions already finished.
    if (std::exchange(m_isInitialized, true)) {
        return;
    }
    Log::Info("Initial puzzle : Puzzle Repair Paint");
    const PaintSetting& painting = m_basePaintingTex.Setting();
    // A blank page of the painting's size stands in when there is no pre-process data. That is
    // enough for this set-up, but PreparePlayData still refuses to start play without the data.
    m_paintController->PageConfig =
        PreprocessedPage() ? PreprocessedPage() : BlankPageConfig::Create(PUZZLE_ID, painting.Size);
    m_textureRatioCache = painting.AspectRatio();
    m_eraserController->Init(*m_inputController);
    m_prerenderRoot = &SceneObject::Create(PRERENDER_ROOT_NAME, &m_paintController->Owner());
    // The new object takes the layer of the paint controller's owner, so accepted regions moved
    // under it share the layer of the page.
    m_prerenderRoot->SetLayer(m_paintController->Owner().Layer());
    m_prerenderRoot->SetAsFirstSibling();  // Fresh strokes lie over what is finished.
    for (RepairPaintingSetting* region : AllRegions()) {
        PaintingResults::ShowImage(*region->PrerenderImage, false);
        region->IsComplete = false;
    }
    ApplyInputOffset();
    // This has to follow the loop, which hides and unmarks the regions and would undo whatever a
    // kind restores here.
    RestoreProgress();
    PuzzlePaintBase::InitPuzzle();
}

void RepairPuzzleBase::OnBrushDown() {
    PuzzlePaintBase::OnBrushDown();
    // TickPaintingFSM consumes this in Idle and moves on to Painting.
    m_isBrushPressed = true;
    m_paintController->RemoveAllDrip();
}

void RepairPuzzleBase::OnBrushUp() {
    PuzzlePaintBase::OnBrushUp();
    // Scan consumes this in Painting. After a quick tap both flags may be set before the next
    // tick; the press is taken first, and the release waits for Scan.
    m_isBrushRelease = true;
    // No second stroke may start while this one is judged. Entering Idle unlocks input again.
    LockInput(true);
}

void RepairPuzzleBase::TickPuzzleFlowFSM() {
    using enum PuzzleFlowState;
    // The state is read once, so the checks below go by this value even if entering it has already
    // asked for another.
    const PuzzleFlowState state = m_flowState.Tick();
    if (m_flowState.Entering()) {
        EnterFlowState(state);
    }
    // Play data is prepared only after CurrentPuzzle has set the flag; until then this state just
    // waits.
    if (state == InitEnterData && std::exchange(m_isPuzzleEntered, false)) {
        PreparePlayData();
        m_flowState.Transit(PlayEnterPerformance);
    } else if (state == PaintingPhase) {
        TickPaintingFSM();
    } else if (state >= EndPhase && state != LeavePhase && std::exchange(m_isBackPressed, false)) {
        // The comparison relies on the numeric values of the enum: EndPhase (40), ReviewPhase (60)
        // and PreviewPhase (61) may leave, while LeavePhase (50) is excluded so that it is not
        // entered twice. Painting handles its own back press in Idle.
        m_flowState.Transit(LeavePhase);
    }
}

void RepairPuzzleBase::EnterFlowState(PuzzleFlowState state) {
    using enum PuzzleFlowState;
    switch (state) {
        case InitPhase:
            InitPuzzle();
            HideHandAndPaletteAtOnce();
            LockInput(true);
            UpdateCurrentInk();
            m_flowState.Transit(InitEnterData);
            break;
        case PlayEnterPerformance:
            // The painting phase begins when the animation starts, not when it ends.
            ShowHandAndPalette().OnStart({this, [this] { m_flowState.Transit(PuzzleFlowState::PaintingPhase); }});
            break;
        case PaintingPhase:
            m_paintState.Transit(PaintingPhaseState::Idle);
            break;
        // Nothing in this phase moves the flow on. It stays here until CompletePuzzle is called.
        case SuccessPhase:
            LockInput(true);
            HideHandAndPalette();
            ShowOS(OS_FinalStep());
            m_onPaintSuccess.Invoke();
            UnregisterAndHideBackBtn();
            PlayOneShot(m_endingSound);
            PlayOneShot(m_unlockSound);
            break;
        case EndPhase:
            OnEnd();
            break;
        case LeavePhase:
            // The base version is named explicitly, because this class's override would only set
            // the back flag again.
            PuzzleBase::OnBackClick();
            OnLeave();
            break;
        case ReviewPhase:
        case PreviewPhase:
            HideHandAndPaletteAtOnce();
            m_inputController->LockPaint = true;
            // Both phases share this branch: review shows the finished regions, and preview hides
            // them.
            ShowFinishedImages(state == ReviewPhase);
            (state == ReviewPhase ? m_onPuzzleReview : m_onPuzzlePreview).Invoke();
            break;
        default:
            break;
    }
}

void RepairPuzzleBase::PreparePlayData() {
    if (!PreprocessedPage()) {
        throw std::runtime_error("Missing pre-process data of " + Owner().Name());
    }
    for (RepairPaintingSetting* region : AllRegions()) {
        // This runs on each entry for play, unlike InitPuzzle, so InkColor follows the current
        // m_pigmentType. PlayCorrect later tints the effect with it.
        region->InitPrerenderSetting(m_pigmentType);
    }
    BuildSamplers();
    SetBackLayerMaterial();
}

void RepairPuzzleBase::ShowFinishedImages(bool isShown) {
    for (const RepairPaintingSetting* region : AllRegions()) {
        PaintingResults::ShowImage(*region->PrerenderImage, isShown);
    }
}

void RepairPuzzleBase::TickPaintingFSM() {
    const PaintingPhaseState state = m_paintState.Tick();
    if (m_paintState.Entering()) {
        EnterPaintingState(state);
    }
    if (state == PaintingPhaseState::Painting) {
        Scan();
    } else if (state == PaintingPhaseState::FailErasing) {
        // The lock is renewed on each tick for as long as the wipe lasts, so nothing else can open
        // input before Wipe returns to Idle.
        LockInput(true);
    } else if (state == PaintingPhaseState::Idle) {
        if (std::exchange(m_isBrushPressed, false)) {
            m_paintState.Transit(PaintingPhaseState::Painting);
            m_dipController->Interrupt();
        }
        if (std::exchange(m_isBackPressed, false)) {
            LockInput(true);
            m_flowState.Transit(PuzzleFlowState::LeavePhase);
        }
    }
}

void RepairPuzzleBase::EnterPaintingState(PaintingPhaseState state) {
    if (state == PaintingPhaseState::Idle) {
        LockInput(false);
    } else if (state == PaintingPhaseState::PendResult) {
        PendResult();
    } else if (state == PaintingPhaseState::FailErasing) {
        Wipe();
    } else if (state == PaintingPhaseState::CompleteChecking && CheckOverallComplete()) {
        // The last region skips the remark for a correct repair and goes straight to the ending;
        // an earlier one gets the remark and returns to Idle.
        m_paintState.Transit(PaintingPhaseState::PaintComplete);
    } else if (state == PaintingPhaseState::CompleteChecking) {
        ShowOS(*m_correctOS);
        m_paintState.Transit(PaintingPhaseState::Idle);
    } else if (state == PaintingPhaseState::PaintComplete) {
        m_onPaintSuccess.Invoke();
        m_flowState.Transit(PuzzleFlowState::SuccessPhase);
    }
}

void RepairPuzzleBase::Scan() {
    // The release frame only reads the page back and sets m_curSlice to 1. The next five frames
    // scan slices 0 to 4; then the counter reaches 6, which is above TOTAL_SLICE, so it returns to
    // 0 and the verdict follows. While the brush is still down the counter is 0 and neither branch
    // runs.
    if (std::exchange(m_isBrushRelease, false)) {
        LockInput(true);
        m_areaCountTextureCache = m_paintController->ReadBackLayer(m_areaCountTextureCache);
        // A drip that ran on would be taken for the next pigment.
        m_paintController->RemoveAllDrip();
        m_curSlice = 1;
    } else if (m_curSlice > 0) {
        for (RepairPaintSampler* sampler : ActiveSamplers()) {
            sampler->UpdatePaintedSliced(m_curSlice - 1, TOTAL_SLICE, *m_areaCountTextureCache,
                                         m_inkController->CurrentPigment());
        }
        if (++m_curSlice > TOTAL_SLICE) {
            m_curSlice = 0;
            m_paintState.Transit(PaintingPhaseState::PendResult);
        }
    }
}

void RepairPuzzleBase::PendResult() {
    const Verdict verdict = Judge();
    // The order sets the priority: wrong pigment, then wrong place, then success. With the default
    // limits of 0.2, 0.2 and 0.8, a wrong colour rate of 0.25 wipes the page even if 0.9 of the
    // region is right. The comparisons are strict, so a rate equal to its limit does not pass it.
    if (verdict.Rates.WrongColorRate > m_wrongColorThreshold) {
        ShowOS(*m_incorrectOS);
        LogWrongColor(verdict);
        m_paintState.Transit(PaintingPhaseState::FailErasing);
    } else if (verdict.Rates.IncorrectRate > m_failRate) {
        LogWrongArea(verdict);
        PlayIncorrect(verdict.Rates.IncorrectRate, verdict.Rates.CorrectRate);
    } else if (verdict.Rates.CorrectRate > m_successRate) {
        // Judge must name a region whenever its correct rate can pass the limit, because the
        // pointer is dereferenced unchecked.
        PlayCorrect(*verdict.Region);
    } else {
        // Too little paint to decide: nothing is cleared, so the next stroke adds to this one.
        m_paintState.Transit(PaintingPhaseState::Idle);
    }
}

void RepairPuzzleBase::PlayIncorrect(float incorrectRate, float correctRate) {
    ShowIncorrectOS(incorrectRate, correctRate);
    m_paintState.Transit(PaintingPhaseState::FailErasing);
}

void RepairPuzzleBase::ShowIncorrectOS(float incorrectRate, float correctRate) {
    // This equals the success rate less 0.3 of what it lacks to 1. For 0.8 it gives 1.04 - 0.3 =
    // 0.74, so with a fail rate of 0.2 the milder remark needs less than 0.4 astray and more than
    // 0.74 correct.
    const double nearlyEnough = 1.3 * m_successRate - 0.3f;
    const bool isMinor = incorrectRate < 2 * m_failRate && correctRate > nearlyEnough;
    ShowOS(isMinor ? *m_minorIncorrectOS : *m_incorrectOS);
}

void RepairPuzzleBase::PlayCorrect(RepairPaintingSetting& region) {
    // Marked before the animation, so that the later completeness check already counts this
    // region.
    MarkComplete(region);
    region.PrerenderImage->Owner().SetActive(true);
    region.PrerenderImage->Owner().SetParent(m_prerenderRoot);
    if (region.PrerenderEffect) {
        region.PrerenderEffect->Play(region.InkColor);
        PlayOneShot(m_preRenderFXSound);
    }
    const auto goOn = [this] {
        CleanPage();
        OnRegionShown();
        m_paintState.Transit(PaintingPhaseState::CompleteChecking);
    };
    // The two fades run side by side, but only the second one moves the puzzle on. The length of
    // the region's own fade has no effect on when the next stroke may start.
    Tweens::Fade(*region.PrerenderImage, 1, m_prerenderFadeInTime);
    Tweens::Fade(BackLayerImage(), 0, m_paintingFadeOutTime).OnComplete({this, goOn});
}

void RepairPuzzleBase::Wipe() {
    m_paintingHand->Hide(WIPE_HAND_TIME);
    m_paintController->RemoveAllDrip();
    const auto goOn = [this] {
        // The page must be clean before Idle unlocks input, or the clearing could take a new
        // stroke with it.
        CleanPage();
        m_paintingHand->Show(WIPE_HAND_TIME);
        m_paintState.Transit(PaintingPhaseState::Idle);
    };
    const Tween eraser = m_eraserController->PlayEraserAnim();
    // The fade lasts exactly as long as the eraser's movement, so the paint is gone when the
    // eraser stops.
    const Tween fade = Tweens::Fade(BackLayerImage(), 0, eraser.Duration()).SetEase(Ease::Linear);
    Sequence::Create().Append(eraser).Join(fade).OnComplete({this, goOn});
    PlayOneShot(m_erasingSound);
}

void RepairPuzzleBase::CleanPage() {
    m_paintController->ClearCanvas();
    // The fades before this leave the layer at alpha 0, where new strokes would be invisible.
    BackLayerImage().SetAlpha(1);
    // The samplers keep their counts between strokes, so they must be emptied together with the
    // canvas or wiped paint would still be judged.
    std::ranges::for_each(ActiveSamplers(), &RepairPaintSampler::ClearPainted);
}

Sequence RepairPuzzleBase::FadeOutForLeaving() {
    // The steps run in turn: the tools go, the remark is shown, then the strokes fade. The
    // sequence is returned so that the caller can act on its end.
    return Sequence::Create()
        .Append(HideHandAndPalette())
        .AppendCallback({this, [this] { ShowOS(m_puzzleReturnOS); }})
        .Append(Tweens::Fade(BackLayerImage(), 0, RETURN_FADE_TIME)
                    .SetEase(Ease::Linear)
                    .OnComplete({this, &RepairPuzzleBase::CleanPage}));
}

void RepairPuzzleBase::ResetEffects() {
    for (const RepairPaintingSetting* region : AllRegions()) {
        // The effect is optional for a region, here as in PlayCorrect.
        if (region->PrerenderEffect) {
            region->PrerenderEffect->ResetFX();
        }
    }
}

REGISTER_TYPE(RepairPuzzleBase, PuzzlePaintBase);

void RepairPuzzleBase::Reflect(TypeBuilder<RepairPuzzleBase>& type) {
    type.Field("m_basePaintingTex", &RepairPuzzleBase::m_basePaintingTex)
        .Field("m_successRate", &RepairPuzzleBase::m_successRate)
        .Field("m_failRate", &RepairPuzzleBase::m_failRate)
        .Field("m_wrongColorThreshold", &RepairPuzzleBase::m_wrongColorThreshold)
        .Field("m_prerenderFadeInTime", &RepairPuzzleBase::m_prerenderFadeInTime)
        .Field("m_paintingFadeOutTime", &RepairPuzzleBase::m_paintingFadeOutTime)
        .Field("m_onPaintSuccess", &RepairPuzzleBase::m_onPaintSuccess)
        .Field("m_onPuzzlePreview", &RepairPuzzleBase::m_onPuzzlePreview)
        .Field("m_onPuzzleReview", &RepairPuzzleBase::m_onPuzzleReview)
        .Field("m_eraserController", &RepairPuzzleBase::m_eraserController)
        .Field("m_correctOS", &RepairPuzzleBase::m_correctOS)
        .Field("m_incorrectOS", &RepairPuzzleBase::m_incorrectOS)
        .Field("m_minorIncorrectOS", &RepairPuzzleBase::m_minorIncorrectOS)
        .Field("m_partialIncorrectOS", &RepairPuzzleBase::m_partialIncorrectOS)
        .Field("SavefileSetting", &RepairPuzzleBase::SavefileSetting)
        .Field("m_puzzleReturnOS", &RepairPuzzleBase::m_puzzleReturnOS)
        .Field("m_erasingSound", &RepairPuzzleBase::m_erasingSound)
        .Field("m_unlockSound", &RepairPuzzleBase::m_unlockSound)
        .Field("m_endingSound", &RepairPuzzleBase::m_endingSound)
        .Field("m_preRenderFXSound", &RepairPuzzleBase::m_preRenderFXSound)
        .Operation("CompletePuzzle", &RepairPuzzleBase::CompletePuzzle)
        .Operation("HideBackButtonAndPendPuzzle", &RepairPuzzleBase::HideBackButtonAndPendPuzzle)
        .Operation("SendCorrectAnalytics", &RepairPuzzleBase::SendCorrectAnalytics);
}

}  // namespace Marlo::Puzzles
