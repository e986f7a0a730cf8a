#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Sequence.h"
#include "framework/FiniteState.h"
#include "painting/puzzles/PuzzlePaintSettings.h"
#include "painting/puzzles/judging/RepairPaintSampler.h"
#include "painting/puzzles/repair/RepairPaintingSetting.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "puzzles/framework/PuzzleBase.h"
#include "services/Chapter.h"
#include "services/settings/OSShuffleGroup.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

class EraserController;

/// A damaged picture that is mended region by region. After each stroke the page is scanned, a fifth in a frame, and
/// the paint on it is wiped, accepted, or left to be added to. The kinds say which regions count, and how it ends.
class RepairPuzzleBase : public PuzzlePaintBase {
public:
    static constexpr const char* PUZZLE_ID = "RPaint";
    static constexpr const char* PRERENDER_ROOT_NAME = "Prerender root";
    static constexpr int TOTAL_SLICE = 5;
    static constexpr float RETURN_FADE_TIME = 0.5f;

    enum class PuzzleFlowState {
        Unknown = -1,
        InitPhase = 0,
        InitEnterData = 1,
        PlayEnterPerformance = 10,
        PaintingPhase = 20,
        SuccessPhase = 30,
        EndPhase = 40,
        LeavePhase = 50,
        ReviewPhase = 60,
        PreviewPhase = 61
    };
    enum class PaintingPhaseState {
        Unknown = -1,
        Idle = 0,
        Painting = 10,
        PendResult = 20,
        FailErasing = 30,
        CompleteChecking = 50,
        PaintComplete = 60
    };

    PaintingSavefileSetting SavefileSetting;

    void Init(Marlo::Chapter chapter) override;
    void InitView() override;
    void Unload() override;
    void InitPuzzle() override;
    void OnBrushDown() override;
    void OnBrushUp() override;

    /// The template calls this when its success performance is over.
    void CompletePuzzle() { m_flowState.Transit(PuzzleFlowState::EndPhase); }
    void HideBackButtonAndPendPuzzle() { PuzzleBase::OnBackClick(); }
    /// Remarks on paint in the wrong place, and wipes it.
    void PlayIncorrect(float incorrectRate, float correctRate);
    virtual void SendAnalytics() = 0;
    /// A correct repair reports nothing.
    void SendCorrectAnalytics() {}

    static void Reflect(TypeBuilder<RepairPuzzleBase>& type);

protected:
    /// The scan's outcome, with the region that it favours, if any.
    struct Verdict {
        RepairPaintResult Rates;
        RepairPaintingSetting* Region = nullptr;
    };

    /// None without pre-process data.
    virtual std::shared_ptr<PageConfig> PreprocessedPage() const = 0;
    virtual std::vector<RepairPaintingSetting*> AllRegions() = 0;
    virtual void RestoreProgress() {}
    /// At each entry for play.
    virtual void BuildSamplers() = 0;
    virtual std::vector<RepairPaintSampler*> ActiveSamplers() = 0;
    virtual Verdict Judge() = 0;
    virtual void LogWrongColor(const Verdict& verdict) = 0;
    virtual void LogWrongArea(const Verdict& verdict) = 0;
    virtual void MarkComplete(RepairPaintingSetting& region) = 0;
    /// The accepted region has faded in, and the page is clean.
    virtual void OnRegionShown() {}
    virtual bool CheckOverallComplete() const = 0;
    virtual void OnEnd() = 0;
    virtual void OnLeave() = 0;
    virtual bool CanLeaveAtEnd() const { return false; }
    virtual void ShowFinishedImages(bool isShown);

    void CurrentPuzzle() override;
    void OnBackClick() override;

    /// Puts the tools away and fades the strokes out. The page is clean when the sequence completes.
    Sequence FadeOutForLeaving();
    void ResetEffects();

    PaintTexture m_basePaintingTex;
    float m_wrongColorThreshold = 0.2f;
    float m_prerenderFadeInTime = 0;
    bool m_isInitialized = false;
    float m_textureRatioCache = 0;
    Ref<SceneObject> m_prerenderRoot;

private:
    void TickPuzzleFlowFSM();
    void EnterFlowState(PuzzleFlowState state);
    void PreparePlayData();
    void TickPaintingFSM();
    void EnterPaintingState(PaintingPhaseState state);
    void Scan();
    void PendResult();
    void PlayCorrect(RepairPaintingSetting& region);
    void Wipe();
    void CleanPage();
    void ShowIncorrectOS(float incorrectRate, float correctRate);

    float m_successRate = 0.8f;
    float m_failRate = 0.2f;
    float m_paintingFadeOutTime = 0.5f;
    ContentEvent<> m_onPaintSuccess;
    ContentEvent<> m_onPuzzlePreview;
    ContentEvent<> m_onPuzzleReview;
    Ref<EraserController> m_eraserController;
    std::shared_ptr<OSShuffleGroup> m_correctOS, m_incorrectOS, m_minorIncorrectOS, m_partialIncorrectOS;
    std::string m_puzzleReturnOS = "Puzzle/Repair/Common/Return";
    std::string m_erasingSound, m_unlockSound, m_endingSound, m_preRenderFXSound;

    FiniteState<PuzzleFlowState> m_flowState{PuzzleFlowState::Unknown};
    FiniteState<PaintingPhaseState> m_paintState{PaintingPhaseState::Unknown};
    bool m_isBrushPressed = false;
    bool m_isBrushRelease = false;
    bool m_isPuzzleEntered = false;
    bool m_isBackPressed = false;
    std::shared_ptr<Texture2D> m_areaCountTextureCache;
    int m_curSlice = 0;  ///< The next one to scan, from 1; 0 between scans.
};

}  // namespace Marlo::Puzzles
