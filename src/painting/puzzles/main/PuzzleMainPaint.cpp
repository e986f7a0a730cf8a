/*
 * Runs one visit to a main painting as a state machine that is ticked in the late update. InitView
 * picks the first flow state from how the puzzle was entered: review, preview or play. Play goes
 * through set-up, entry and painting, then success and end, and the painting phase hands each tick
 * to a second machine for strokes. Clicks and entry calls only raise flags, which a tick takes up
 * when the flow is in a state that wants them. InitPuzzle must have run before the regions are
 * matched to the map in EnterPhase.
 */
#include "painting/puzzles/main/PuzzleMainPaint.h"

#include <utility>

#include "painting/puzzles/PaintingResults.h"
#include "painting/puzzles/judging/AreaColorSample.h"
#include "painting/puzzles/judging/AreaColorSampler.h"
#include "painting/tools/EraserController.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "platform/analytics/MarloAnalyticsManager.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "puzzles/framework/PuzzleSetting.h"
#include "puzzles/framework/PuzzleTweenGroup.h"
#include "services/Chapter.h"
#include "services/audio/MusicAction.h"
#include "services/events/UpdateManager.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"
#include "ui/notebook/NotebookState.h"
#include "ui/overlays/TutorialHandler.h"

namespace Marlo::Puzzles {

namespace {

constexpr float PEND_DELAY = 1;

}  // namespace

void PuzzleMainPaint::Init(Marlo::Chapter chapter) {
    PuzzleBase::Init(chapter);
    UpdateManager::RegisterLateUpdate({this, &PuzzleMainPaint::TickPuzzleFlowFSM});
    m_paceParams = SettingManager::I().PuzzlePaceSettings()->MainPaint;
    HideHandAndPaletteAtOnce();
    MarloAnalyticsManager::RegisterQuitAnalytic({this, &PuzzleMainPaint::SendAnalytics});
}

// Takes back the same pairs of object and method that Init registered, so that neither callback
// outlives the visit. What is left of the wrong strokes is sent last.
void PuzzleMainPaint::Unload() {
    PuzzleBase::Unload();
    UpdateManager::UnregisterLateUpdate({this, &PuzzleMainPaint::TickPuzzleFlowFSM});
    MarloAnalyticsManager::UnregisterQuitAnalytic({this, &PuzzleMainPaint::SendAnalytics});
    SendAnalytics();
}

// An enter state other than these three leaves the flow where it is.
void PuzzleMainPaint::InitView() {
    PuzzleBase::InitView();
    if (m_enterState == PuzzleState::After) {
        m_flowState.Transit(PuzzleFlowState::ReviewPhase);
    } else if (m_enterState == PuzzleState::Current) {
        m_flowState.Transit(PuzzleFlowState::InitViewPhase);
    } else if (m_enterState == PuzzleState::Before) {
        m_flowState.Transit(PuzzleFlowState::PreviewPhase);
    }
}

void PuzzleMainPaint::CurrentPuzzle() {
    PuzzlePaintBase::CurrentPuzzle();
    // Only a flag, because the call may come while the set-up is still going on. It stays up until
    // a tick finds the flow in InitToEnterPhase.
    m_isPuzzleEntered = true;
}

void PuzzleMainPaint::OnBackClick() {
    // During play, back counts only between strokes; in the middle of a stroke, or once the
    // success sequence has begun, the click is dropped. Review and preview take it at any time.
    const bool isIdle =
        m_flowState.Current() == PuzzleFlowState::PaintingPhase && m_paintState.Current() == PaintingPhaseState::Idle;
    if (m_enterState == PuzzleState::Before || m_enterState == PuzzleState::After ||
        (m_enterState == PuzzleState::Current && isIdle)) {
        m_isBackPressed = true;
        LockInput(true);
    }
}

void PuzzleMainPaint::InitPuzzle() {
    // The flag is raised and its old value tested in one step, so a second call does nothing.
    // PendPuzzle also reads it, to tell a played visit from one that was only viewed.
    if (std::exchange(m_isInitialized, true)) {
        return;
    }
    m_paintController->PageConfig = m_pageConfig;
    // No region is open to paint until a stroke picks one.
    m_paintController->RegionColor = {.IsDirty = true, .CurrentRegion = IMPOSSIBLE_REGION};
    m_paintingBase = m_pageConfig->StartImageTexture();
    m_paintingRegion = m_pageConfig->RegionTexture();
    m_inkController->OnColorChanged.Add({this, &PuzzleMainPaint::OnColorChanged});
    m_copiedBackgroundImage = &CreateBackgroundImage(*m_basePaintingTex.Setting().LoadTexture());
    m_eraserController->Init(*m_inputController);
    m_baseTexRatioCache = m_basePaintingTex.Setting().AspectRatio();
    m_regionRecognizer = AreaColorSampler(*m_regionSampleCache);
    // All finished looks are hidden before progress is restored. The cached progress shows some of
    // them again, so hiding them later would undo that.
    for (const PrerenderImageSetting& region : m_prerendersettings) {
        PaintingResults::ShowImage(*region.PrerenderImage, false);
    }
    ApplyInputOffset();
    // Restoring must follow the lines that set m_paintingBase and m_copiedBackgroundImage, since
    // the saved picture is rebuilt from both. The two sources are independent, and with both
    // switched on the cache is applied second.
    if (DeviceCacher::IsRecord() && SupportSaveFile) {
        ApplySavefileSettings();
    }
    if (SupportCacheAndPaste) {
        ApplyCacheSetting();
    }
    PuzzlePaintBase::InitPuzzle();
    // Here the painting states move the palette.
    PuzzlePaintBase* base = this;
    m_inputController->OnBeginLine().Remove({base, &PuzzlePaintBase::HidePalette});
    m_inputController->OnEndLine().Remove({base, &PuzzlePaintBase::ShowPalette});
    if (IsFXEnabled()) {
        FX.Init(*m_paintController->BackLayerController->RenderTexture());
    }
}

std::vector<std::shared_ptr<Asset>> PuzzleMainPaint::ReadAhead() const {
    return {m_basePaintingTex.Setting().LoadTexture()};
}

bool PuzzleMainPaint::IsFXEnabled() const {
    // The shift is done before the mask. With FXEnabledChapter = 6 (binary 110), chapter 2 gives 6
    // >> 2 = 1 and is on, while chapter 0 gives 6 & 1 = 0 and is off.
    return IsFXSupport && (FXEnabledChapter >> static_cast<int>(Chapter) & 1) != 0;
}

void PuzzleMainPaint::TickPuzzleFlowFSM() {
    using enum PuzzleFlowState;
    const PuzzleFlowState state = m_flowState.Tick();
    // The work of entering is done before the tests below. They go by the state this tick began
    // with, even if entering it has already asked for another.
    if (m_flowState.Entering()) {
        EnterFlowState(state);
    }
    // The flag is lowered only if the state matches, because && stops before the exchange
    // otherwise. An early entry therefore waits instead of being lost.
    if (state == InitToEnterPhase && std::exchange(m_isPuzzleEntered, false)) {
        m_flowState.Transit(EnterPhase);
    } else if (state == PaintingPhase) {
        TickPaintingFSM();
    } else if ((state == ReviewPhase || state == PreviewPhase) && std::exchange(m_isBackPressed, false)) {
        m_flowState.Transit(LeavePhase);
    }
}

void PuzzleMainPaint::EnterFlowState(PuzzleFlowState state) {
    using enum PuzzleFlowState;
    switch (state) {
        case InitViewPhase:
            HideHandAndPaletteAtOnce();
            InitPuzzle();
            LockInput(true);
            // The last match wins, so the order of the list matters: a general entry followed by
            // one for this chapter gives the chapter's remarks, and the other way round gives the
            // general ones. With no match, the remarks stay as they were.
            for (const MainPaintOSInfo& info : m_osSettings) {
                if (info.Chapter == Marlo::Chapter::Unknown || info.Chapter == Chapter) {
                    m_activeOSInfo = info;
                }
            }
            UpdateCurrentInk();
            m_flowState.Transit(InitToEnterPhase);
            break;
        case EnterPhase:
            InitViewDependantData();
            // Painting opens when the palette starts to come in, not when it has arrived. Until
            // then OnBackClick drops a back click, as the flow is not yet in PaintingPhase.
            ShowHandAndPalette().OnStart({this, [this] { m_flowState.Transit(PuzzleFlowState::PaintingPhase); }});
            PreloadNextStep();
            break;
        case PaintingPhase:
            m_paintState.Transit(PaintingPhaseState::Idle);
            break;
        case SuccessPhase:
            PlaySuccessPerformance();
            break;
        case EndPhase:
            OnCompleted();
            if (SupportCacheAndPaste) {
                PasteNPC();
            }
            ShowOS(OS_End());
            break;
        case LeavePhase:
            // The base version is named outright, because this class's own OnBackClick would
            // merely raise the flag again. Progress is kept only after PEND_DELAY.
            PuzzleBase::OnBackClick();
            HideHandAndPalette();
            DelayCall(PEND_DELAY, {this, &PuzzleMainPaint::PendPuzzle});
            break;
        case ReviewPhase:
        case PreviewPhase:
            ViewOnlyPuzzle(state == ReviewPhase);
            break;
        default:
            break;
    }
}

// Each region is first set up against the map and the canvas. The colour handler is then called by
// hand, since the brush already holds a colour before any change is reported.
void PuzzleMainPaint::InitViewDependantData() {
    for (PrerenderImageSetting& region : m_prerendersettings) {
        region.InitPrerenderSetting(*m_paintController, *m_paintingRegion, m_pigmentType);
    }
    OnColorChanged(m_inkController->CurrentColor());
    SetBackLayerMaterial();
}

void PuzzleMainPaint::PlaySuccessPerformance() {
    LockInput(true);
    UIManager::I()->Ingame->Notebook()->SwitchState(NotebookState::Hidden, true);
    if (m_isEndPerformance) {
        m_zoomOut->PlayAll();
        HideHandAndPalette();
    }
    UnregisterAndHideBackBtn();
    ShowOS(OS_FinalStep());
    PlayOneShot(m_endingSound);
    MusicAction.Trigger(PAINT_SUCCESS);
    // The delay counts from here and waits for neither the zoom-out nor the sound, so a longer
    // zoom-out needs a longer m_zoomDelay.
    DelayCall(m_zoomDelay, {this, [this] { m_flowState.Transit(PuzzleFlowState::EndPhase); }});
}

// Shows every finished look or none, whatever the regions' own IsComplete says. It does not call
// InitPuzzle, so no progress is loaded for a mere look.
void PuzzleMainPaint::ViewOnlyPuzzle(bool isShowAll) {
    HideHandAndPaletteAtOnce();
    m_inputController->LockPaint = true;
    for (const PrerenderImageSetting& region : m_prerendersettings) {
        PaintingResults::ShowImage(*region.PrerenderImage, isShowAll);
    }
}

void PuzzleMainPaint::ShowTutorial() {
    if (!DeviceCacher::IsTutorial()) {
        UIManager::I()->Ingame->Tutorial().ShowMainPainting();
    }
}

// The tutorial is marked as seen even if it is not running, after which ShowTutorial does nothing.
void PuzzleMainPaint::HiddenTutorial() {
    DeviceCacher::SaveTutorial(true);
    if (TutorialHandler& tutorial = UIManager::I()->Ingame->Tutorial(); tutorial.IsRunning) {
        tutorial.HiddenMainPainting();
    }
}

void PuzzleMainPaint::SendAnalytics() {
    // The record is emptied as it is taken. Both quitting and Unload come here, and whichever is
    // second finds no pairs and sends nothing. PuzzleKey is cleared along with them.
    if (const MainPaintAnalyticData data = std::exchange(m_analyticsData, {}); !data.RegionPigmentPair.empty()) {
        MarloAnalyticsManager::Send("Puzzle", "MainPaintError", data);
    }
}

REGISTER_TYPE(PuzzleMainPaint, PuzzlePaintBase);

// Flow states and flags are left out: they belong to the running visit, not to the puzzle's
// set-up.
void PuzzleMainPaint::Reflect(TypeBuilder<PuzzleMainPaint>& type) {
    type.Field("m_paintingRegionPath", &PuzzleMainPaint::m_paintingRegionPath)
        .Field("m_basePaintingTex", &PuzzleMainPaint::m_basePaintingTex)
        .Field("m_prerendersettings", &PuzzleMainPaint::m_prerendersettings)
        .Field("m_osSettings", &PuzzleMainPaint::m_osSettings)
        .Field("m_completePercentage", &PuzzleMainPaint::m_completePercentage)
        .Field("m_zoomDelay", &PuzzleMainPaint::m_zoomDelay)
        .Field("m_isEndPerformance", &PuzzleMainPaint::m_isEndPerformance)
        .Field("m_eraserController", &PuzzleMainPaint::m_eraserController)
        .Field("m_zoomOut", &PuzzleMainPaint::m_zoomOut)
        .Field("SupportSaveFile", &PuzzleMainPaint::SupportSaveFile)
        .Field("SavefileSetting", &PuzzleMainPaint::SavefileSetting)
        .Field("SupportCacheAndPaste", &PuzzleMainPaint::SupportCacheAndPaste)
        .Field("CachePasteSetting", &PuzzleMainPaint::CachePasteSetting)
        .Field("m_erasingSound", &PuzzleMainPaint::m_erasingSound)
        .Field("m_endingSound", &PuzzleMainPaint::m_endingSound)
        .Field("m_prerenderFXSound", &PuzzleMainPaint::m_prerenderFXSound)
        .Field("m_pageConfig", &PuzzleMainPaint::m_pageConfig)
        .Field("m_regionSampleCache", &PuzzleMainPaint::m_regionSampleCache)
        .Field("IsFXSupport", &PuzzleMainPaint::IsFXSupport)
        .Field("FXEnabledChapter", &PuzzleMainPaint::FXEnabledChapter)
        .Field("FX", &PuzzleMainPaint::FX)
        .Operation("ShowTutorial", &PuzzleMainPaint::ShowTutorial)
        .Operation("HiddenTutorial", &PuzzleMainPaint::HiddenTutorial)
        .Operation("ClearDrip", &PuzzleMainPaint::ClearDrip)
        .Operation("HideBackButtonAndPendPuzzle", &PuzzleMainPaint::HideBackButtonAndPendPuzzle);
}

}  // namespace Marlo::Puzzles
