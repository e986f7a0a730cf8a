/*
 * Carries a stroke from press to verdict through a small state machine. The brush callbacks raise
 * flags, and TickPaintingFSM() consumes them: a press picks the stroke's state from the clicked
 * spot, a release has the stroke judged or undone. A right stroke goes onto the canvas itself and
 * is measured for coverage, while a wrong or repeated one goes onto a clone layer that can be
 * thrown away. Judging and erasing lock the input, and entering Idle is what unlocks it, so each
 * path has to find its way back to Idle or on to PaintComplete.
 */
#include <algorithm>
#include <utility>

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/RenderTexture.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/PuzzlePaintHelper.h"
#include "painting/puzzles/PuzzlePaceSettings.h"
#include "painting/puzzles/judging/AreaColorRecognizerHelper.h"
#include "painting/puzzles/main/PuzzleMainPaint.h"
#include "painting/tools/DipController.h"
#include "painting/tools/EraserController.h"
#include "painting/tools/PuzzlePaintAdjustableSoundSwitch.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "services/tween/TweenParam.h"

namespace Marlo::Puzzles {

namespace {

using enum PuzzleMainPaint::PaintingPhaseState;

// Applies the delay and the curve but not pace.Time, so the caller passes the duration when it
// makes the tween.
Tween Paced(Tween tween, const TweenParam& pace) { return tween.SetDelay(pace.Delay).SetEase(pace.Curve); }

}  // namespace

void PuzzleMainPaint::OnBrushDown() {
    // The press is just noted here. TickPaintingFSM() takes it up when the state is Idle, so a
    // press during another state waits, unless a failed stroke drops it.
    m_isBrushPressed = true;
    ClearDrip();
    PuzzlePaintBase::OnBrushDown();
}

void PuzzleMainPaint::OnBrushUp() {
    m_isBrushRelease = true;
    // From here until SetStateByClickedPos() runs for the next press, the controller holds the
    // same colour that a duplicated stroke is given.
    m_paintController->SetRegionColor(IMPOSSIBLE_REGION);
    PuzzlePaintBase::OnBrushUp();
}

void PuzzleMainPaint::TickPaintingFSM() {
    const PaintingPhaseState state = m_paintState.Tick();
    // Entering comes before the release check, so a release that is already flagged when a state
    // is entered is handled on a later tick, after the entry work is done.
    if (m_paintState.Entering()) {
        EnterPaintingState(state);
    } else if (state != Idle && m_isBrushRelease) {
        OnStrokeReleased(state);
    }
    if (state != Idle) {
        return;
    }
    // Spare ticks in Idle build what a later stroke will need. A tick that has a press to serve
    // skips this, so the stroke is not held up.
    if (!m_isBrushPressed) {
        MakeOneAhead();
    }
    if (std::exchange(m_isBrushPressed, false)) {
        m_isBrushRelease = false;
        m_paintState.Transit(PaintStart);
        TickPaintingFSM();  // The stroke must know its region before its first stamps are made.
    }
    if (std::exchange(m_isBackPressed, false)) {
        // The lock comes with the change of flow, so no new stroke begins while the phase is being
        // left.
        LockInput(true);
        m_flowState.Transit(PuzzleFlowState::LeavePhase);
    }
}

// Work done once per state. The start event and HidePalette() belong to the right and the wrong
// strokes, and each of those raises m_onPaintEnd on release. A duplicated stroke raises neither
// event and leaves the palette alone.
void PuzzleMainPaint::EnterPaintingState(PaintingPhaseState state) {
    switch (state) {
        case Idle:
            LockInput(false);
            m_paintingHand->IsLockFollow = true;
            break;
        case PaintStart:
            m_dipController->Interrupt();
            SetStateByClickedPos();
            // SetStateByClickedPos() has just chosen the next state, and this nested tick enters
            // it at once. One press therefore goes from Idle through PaintStart to, say,
            // CorrectAreaPainting within a single outer call.
            TickPaintingFSM();
            break;
        case CorrectAreaPainting:
            ShowOS(*m_activeOSInfo.CorrectPaintOS);
            [[fallthrough]];
        case IncorrectColorFail:
        case IncorrectPositionFail:
        case IncorrectBothFail:
            m_onPaintStart.Invoke();
            HidePalette();
            break;
        case FailErasing:
            LockInput(true);
            ShowPalette();
            DoErasingAnimation();
            PlayOneShot(m_erasingSound);
            LogIncorrectAnalytic();
            break;
        case SuccessChecking:
            // PlaySuccessSequence() sets IsComplete before it reports back, so the region just
            // finished is counted here. The palette stays hidden when this was the last one.
            if (std::ranges::all_of(m_prerendersettings, &PrerenderImageSetting::IsComplete)) {
                m_paintState.Transit(PaintComplete);
                m_flowState.Transit(PuzzleFlowState::SuccessPhase);
            } else {
                m_paintState.Transit(Idle);
                ShowPalette();
            }
            break;
        case DuplicatedAreaPainting:
            ShowIncorrectOS(state);
            break;
        default:
            break;
    }
}

void PuzzleMainPaint::OnStrokeReleased(PaintingPhaseState state) {
    m_isBrushRelease = false;
    if (state == CorrectAreaPainting) {
        JudgeCorrectStroke();
    } else if (state == DuplicatedAreaPainting) {
        // A repeated stroke has no verdict: its clone layer is dropped without a fade, and the
        // hand and the sound that the press changed are put back.
        m_paintState.Transit(Idle);
        m_paintController->RemoveCloneBackLayer();
        m_paintingHand->Show(0);
        LockPaintSound(false);
    } else if (state == IncorrectColorFail || state == IncorrectPositionFail || state == IncorrectBothFail) {
        LockInput(true);
        // Drops a press that came in during the failed stroke. Otherwise it would start a stroke
        // as soon as the erasing returns to Idle.
        m_isBrushPressed = false;
        m_paintState.Transit(FailErasing);
        // The state is passed on from before the transition, because FailErasing no longer tells
        // which kind of mistake was made.
        ShowIncorrectOS(state);
        m_onPaintEnd.Invoke();
    }
}

void PuzzleMainPaint::OnColorChanged(Color color) {
    for (PrerenderImageSetting& region : m_prerendersettings) {
        region.IsLeaseArea = PuzzlePaintHelper::ColorRGBEqual(region.InkColor, color);
        region.AreaColliderLease->SetEnabled(region.IsLeaseArea);
    }
}

PrerenderImageSetting* PuzzleMainPaint::GetOverlapSetting(Vec2 worldPoint) {
    const auto best =
        std::ranges::max_element(m_prerendersettings, {}, [&](const auto& each) { return each.Score(worldPoint); });
    return best != m_prerendersettings.end() && best->Score(worldPoint) > 0 ? &*best : nullptr;
}

PrerenderImageSetting* PuzzleMainPaint::TrySearchSetting(Color regionColor) {
    const auto found = std::ranges::find_if(m_prerendersettings, [&](const auto& each) {
        return PuzzlePaintHelper::ColorRGBEqual(each.RegionColor, regionColor);
    });
    return found != m_prerendersettings.end() ? &*found : nullptr;
}

void PuzzleMainPaint::SetStateByClickedPos() {
    const PrerenderImageSetting* region = GetOverlapSetting(m_inputController->FirstClickWorld);
    const Vec2 uv = m_inputController->FirstClickUV;
    // Off every region the colour is read from the region picture at the click, so the failure log
    // still has a colour to report.
    m_clickedRegionColor = region ? region->RegionColor : m_paintingRegion->GetPixelBilinear(uv.x, uv.y);
    const bool isRightInk =
        region && PuzzlePaintHelper::ColorRGBEqual(region->InkColor, m_inkController->CurrentColor());
    // A finished region and a spot with almost no alpha are treated alike, and this outweighs the
    // ink: even the right ink on a finished region is a duplicate.
    const bool isDuplicated = (region && region->IsComplete) || m_clickedRegionColor.a < SMALL_NUM;

    m_paintController->SetRegionColor(isDuplicated ? IMPOSSIBLE_REGION : m_clickedRegionColor);
    m_paintingHand->IsLockFollow = isDuplicated;
    if (isRightInk && !isDuplicated) {
        if (IsFXEnabled()) {
            FX.PrepareRegion(m_paintingRegion, m_clickedRegionColor);
        }
        m_paintState.Transit(CorrectAreaPainting);
        return;
    }
    // A right stroke has returned by now, so the canvas keeps its paint while this one lands on a
    // clone. An unfinished region with the wrong ink becomes IncorrectColorFail, and a visible
    // spot outside the regions becomes IncorrectBothFail.
    m_wrongLayer = &m_paintController->PaintOnCloneLayer();
    if (isDuplicated) {
        LockPaintSound(true);
        m_paintState.Transit(DuplicatedAreaPainting);
    } else {
        m_paintState.Transit(region ? IncorrectColorFail : IncorrectBothFail);
    }
}

void PuzzleMainPaint::JudgeCorrectStroke() {
    LockInput(true);
    // The scan blends a few rows of the canvas, so only those are read back from the device.
    m_areaCountTextureCache = m_paintController->ReadBackLayer(m_areaCountTextureCache, [this](const Texture2D& copy) {
        return m_areaCountRecognizer.RowsRead(copy, m_baseTexRatioCache);
    });
    m_onPaintEnd.Invoke();
    // The sample is taken from the rows just read back, and the coverage is worked out from that
    // sample, so these steps cannot change places.
    m_areaCountRecognizer.CalculateSample(m_areaCountTextureCache, m_baseTexRatioCache);
    const float coverage = AreaColorRecognizerHelper::CheckRegionColorCoveredPercentage(
        m_regionRecognizer, m_areaCountRecognizer, m_clickedRegionColor);
    // Coverage equal to the threshold is not enough. A stroke that falls short stays on the
    // canvas, so the next one in the region adds to it.
    if (coverage > m_completePercentage) {
        HiddenTutorial();
        // The search finds a region because CorrectAreaPainting is chosen only after
        // m_clickedRegionColor was copied from one. Regions must differ in RegionColor, or the
        // first match would be completed instead.
        PlaySuccessSequence(*TrySearchSetting(m_clickedRegionColor),
                            {this, [this] { m_paintState.Transit(SuccessChecking); }});
    } else {
        m_paintState.Transit(Idle);
        ShowPalette();
    }
}

// Makes at most one thing per call, to spread the cost over idle ticks: the effects go first, and
// the read-back texture waits until they report nothing left to make.
void PuzzleMainPaint::MakeOneAhead() {
    if (IsFXEnabled() && FX.MakeOneAhead()) {
        return;
    }
    if (!m_areaCountTextureCache) {
        const RenderTexture& canvas = *m_paintController->BackLayerController->RenderTexture();
        m_areaCountTextureCache = std::make_shared<Texture2D>(canvas.Width(), canvas.Height());
        m_areaCountTextureCache->GetPicture();  // The rows that the scan reads go straight into it.
    }
}

// With the cross-fade, onDone runs when the sequence ends. On the other paths it runs at once,
// while the finished image is still fading in, so play can go on during that fade.
void PuzzleMainPaint::PlaySuccessSequence(PrerenderImageSetting& region, Action onDone) {
    region.IsComplete = true;
    region.PrerenderImage->Owner().SetActive(true);
    ClearDrip();
    if (IsFXEnabled()) {
        FX.PlayParticle(m_paintController->BackLayerController->RenderTexture(), m_paintingRegion,
                        m_clickedRegionColor);
        PlayOneShot(m_prerenderFXSound);
        if (m_paceParams.FXParam.IsCrossFade) {
            CrossFadeSequence(m_paceParams.FXParam, *region.PrerenderImage, std::move(onDone));
            return;
        }
    }
    const TweenParam& pace =
        IsFXEnabled() ? m_paceParams.FXParam.PrerenderFadeIn : m_paceParams.SuccessParam.PrerenderFadeIn;
    Paced(Tweens::Fade(*region.PrerenderImage, 1, pace.Time), pace);
    onDone();
}

void PuzzleMainPaint::CrossFadeSequence(const MainPaintFXPace& pace, Image& finished, Action onDone) {
    // The callbacks hold this pointer by value, which keeps the canvas alive until the fade is
    // over.
    const std::shared_ptr<RenderTexture> canvas = m_paintController->BackLayerController->RenderTexture();
    Material& material = *BackLayerMaterial();
    // Until the fade begins the page shows the canvas alone, as the blend at its start does, so the frame that
    // accepts the region, which has its judging and sparks to make, does not draw the page again as well.
    const auto begin = [this, canvas] {
        BackLayerImage().SetTexture(FX.ClearCrossFade(canvas));
        Material& blended = *BackLayerMaterial();
        blended.SetTexture("_SubTex", canvas);  // Input is locked, so the canvas is its own "before" picture.
        // The tween takes this from 1, where the canvas in _SubTex is seen, down to 0, where the
        // picture from ClearCrossFade() is.
        blended.SetFloat("_Blend", 1);
        blended.SetFloat("_Base", 1);
    };
    const auto finish = [this, canvas, onDone] {
        BackLayerImage().SetTexture(canvas);
        BackLayerMaterial()->SetFloat("_Base", 0);
        BackLayerMaterial()->SetTexture("_SubTex", nullptr);
        // Comes last because it can lead to Idle and unlock the input, and by then the page must
        // show the real canvas again for the next stroke.
        onDone();
    };
    const Tween blend =
        Paced(Tweens::MaterialFloat(material, "_Blend", 0, pace.CrossFade.Time), pace.CrossFade).OnStart({this, begin});
    Sequence::Create()
        .Insert(0, blend)
        .Insert(0, Paced(Tweens::Fade(finished, 1, pace.PrerenderFadeIn.Time), pace.PrerenderFadeIn))
        .OnComplete({this, finish});
}

void PuzzleMainPaint::DoErasingAnimation() {
    const MainPaintErasingParam& pace = m_paceParams.ErasingParam;
    const Sequence wipe = Sequence::Create();
    // Making the arm's return would complete a hide that is already made, so it is made when it is due.
    wipe.Insert(0, Paced(m_paintingHand->Hide(pace.HideHand.Time, false), pace.HideHand));
    wipe.InsertCallback(pace.ShowHand.Delay,
                        {this, [this, show = pace.ShowHand] { m_paintingHand->Show(show.Time).SetEase(show.Curve); }});
    // The hand's return is started by a callback and is not part of the sequence, so this wait
    // holds its place. With a delay of 0.8 and a time of 0.3, Idle cannot come before 1.1.
    wipe.Insert(pace.ShowHand.Delay, Tweens::Wait(pace.ShowHand.Time));
    wipe.Insert(0, Paced(m_eraserController->PlayEraserAnim(pace.Erasing.Time), pace.Erasing));
    wipe.Insert(0, Paced(FadeOutWrongLayer(pace.PaintFadeOut.Time), pace.PaintFadeOut));
    wipe.OnStart({this, &PuzzleMainPaint::ClearDrip}).OnComplete({this, [this] { m_paintState.Transit(Idle); }});
}

// Needs the m_wrongLayer that SetStateByClickedPos() set. The pointer is cleared along with the
// layer, so that it does not outlive it.
Tween PuzzleMainPaint::FadeOutWrongLayer(float duration) {
    const auto remove = [this] {
        m_paintController->RemoveCloneBackLayer();
        m_wrongLayer = nullptr;
    };
    return Tweens::Fade(m_wrongLayer->Image(), 0, duration).OnComplete({this, remove});
}

void PuzzleMainPaint::ShowIncorrectOS(PaintingPhaseState state) {
    if (state == IncorrectColorFail) {
        ShowOS(*m_activeOSInfo.IncorrectColorOS);
    } else if (state == IncorrectPositionFail) {
        ShowOS(*m_activeOSInfo.IncorrectPositionOS);
    } else if (state == IncorrectBothFail) {
        ShowOS(*m_activeOSInfo.IncorrectBothOS);
    } else if (state == DuplicatedAreaPainting) {
        ShowOS(*m_activeOSInfo.DupPaintOS);
    }
}

void PuzzleMainPaint::LockPaintSound(bool isLocked) {
    // The sound switch is optional, and without one the call does nothing.
    if (auto* sound = GetComponent<PuzzlePaintAdjustableSoundSwitch>()) {
        sound->LockSound(isLocked);
    }
}

void PuzzleMainPaint::LogIncorrectAnalytic() {
    // Alpha is dropped and the fractions are cut off, not rounded: (1, 0.5, 0) gives 255, 127 and
    // 0, logged as FF7F00.
    const glm::ivec3 bytes(m_clickedRegionColor.ToVec4() * 255.f);
    m_analyticsData.PuzzleKey = Key;
    m_analyticsData.RegionPigmentPair.push_back(
        {fmt::format("{:02X}{:02X}{:02X}", bytes.x, bytes.y, bytes.z), m_inkController->CurrentPigment()});
}

}  // namespace Marlo::Puzzles
