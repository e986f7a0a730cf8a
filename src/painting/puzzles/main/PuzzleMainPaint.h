#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "framework/FiniteState.h"
#include "painting/kit/AdvancedPageConfig.h"
#include "painting/puzzles/PuzzlePaceSettings.h"
#include "painting/puzzles/PuzzlePaintSettings.h"
#include "painting/puzzles/judging/AreaColorSampler.h"
#include "painting/puzzles/main/MainPaintParts.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "puzzles/framework/PuzzleBase.h"
#include "services/Chapter.h"
#include "services/audio/MusicEventSender.h"
#include "services/save/SaveRecords.h"

namespace Marlo::Puzzles {

class AreaColorSample;
class EraserController;
class PuzzleTweenGroup;

/// A picture of regions that each want one pigment. A stroke belongs to the region where it begins and colours only
/// that; once enough of the region is covered, its finished look fades in. A wrong stroke is wiped off.
class PuzzleMainPaint : public PuzzlePaintBase, public IMusicEventSender {
public:
    static constexpr int RECOGNIZER_SAMPLES = 50;
    static constexpr const char* PAINT_SUCCESS = "PaintSuccess";
    static constexpr const char* MAINPAINT_ID = "MPaint";
    static constexpr float SMALL_NUM = 0.01f;
    static constexpr Color IMPOSSIBLE_REGION{1, 0, 0, 1};  ///< No map has it, so it lets no paint through.

    enum class PuzzleFlowState {
        Unknown = -1,
        InitViewPhase = 1,
        InitToEnterPhase = 2,
        EnterPhase = 10,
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
        PaintStart = 1,
        IncorrectAreaPainting = 10,
        IncorrectColorFail = 11,
        IncorrectPositionFail = 12,
        IncorrectBothFail = 13,
        CorrectAreaPainting = 20,
        FailErasing = 30,
        SuccessChecking = 40,
        DuplicatedAreaPainting = 50,
        PaintComplete = 60
    };

    bool SupportSaveFile = false;  ///< Leaving half way saves the regions and the picture.
    PaintingSavefileSetting SavefileSetting;
    bool SupportCacheAndPaste = false;  ///< The same in memory, for the second story.
    PaintingSavefileSetting CachePasteSetting;
    bool IsFXSupport = false;
    int FXEnabledChapter = 0;  ///< Bit n is chapter n.
    MainPaintFX FX;

    void Init(Marlo::Chapter chapter) override;
    void InitView() override;
    void Unload() override;
    void InitPuzzle() override;
    /// The base painting, which the set-up copies at once.
    std::vector<std::shared_ptr<Asset>> ReadAhead() const override;
    void OnBrushDown() override;
    void OnBrushUp() override;
    std::vector<std::string> GetMusicEvents() const override { return {PAINT_SUCCESS}; }

    void ShowTutorial();
    void HiddenTutorial();
    void ClearDrip() { m_paintController->RemoveAllDrip(); }
    void HideBackButtonAndPendPuzzle() { PuzzleBase::OnBackClick(); }
    Color ClickedRegionColor() const { return m_clickedRegionColor; }
    bool IsFXEnabled() const;
    /// Empty when the region samples hold the grid that strokes are judged on, with the shape of the base painting
    /// in `paintings`; else what is wrong, for the content check.
    std::string RegionSamplesProblem(PuzzlePaintSettings& paintings) const;

    static void Reflect(TypeBuilder<PuzzleMainPaint>& type);

protected:
    void CurrentPuzzle() override;
    void OnBackClick() override;

private:
    using OnPicture = Callback<void(const std::shared_ptr<Texture2D>&)>;

    // The visit.
    void TickPuzzleFlowFSM();
    void EnterFlowState(PuzzleFlowState state);
    void InitViewDependantData();
    void PlaySuccessPerformance();
    void ViewOnlyPuzzle(bool isShowAll);
    void SendAnalytics();

    // Strokes.
    void TickPaintingFSM();
    void EnterPaintingState(PaintingPhaseState state);
    void OnStrokeReleased(PaintingPhaseState state);
    void OnColorChanged(Color color);
    PrerenderImageSetting* GetOverlapSetting(Vec2 worldPoint);
    PrerenderImageSetting* TrySearchSetting(Color regionColor);
    void SetStateByClickedPos();
    void JudgeCorrectStroke();
    /// While the painting waits for a stroke, makes one a frame of the page-sized pictures that judging and accepting
    /// the first region would make all at once: the sparks' two, then the judge's copy of the canvas.
    void MakeOneAhead();
    void PlaySuccessSequence(PrerenderImageSetting& region, Action onDone);
    void CrossFadeSequence(const MainPaintFXPace& pace, Image& finished, Action onDone);
    void DoErasingAnimation();
    Tween FadeOutWrongLayer(float duration);
    void ShowIncorrectOS(PaintingPhaseState state);
    void LockPaintSound(bool isLocked);
    void LogIncorrectAnalytic();

    // Keeping progress.
    void PendPuzzle();
    PaintingCompleteData GetCompleteData() const;
    void SavePrerenderStatus();
    void CachePrerenderStatus();
    void SaveAndPasteNPC(Path file);
    void PasteNPC();
    void GeneratePaintedTexture_Savefile(OnPicture onCaptured);
    void GeneratePaintedTexture_Loadfile(OnPicture onCaptured);
    void ApplySavefileSettings();
    void ApplyCacheSetting();
    bool AppendCompleteData(const PaintingCompleteData& data);
    void AppendPrenderDisplay();

    MainPaintAnalyticData m_analyticsData;
    std::string m_paintingRegionPath;
    PaintTexture m_basePaintingTex;
    std::vector<PrerenderImageSetting> m_prerendersettings;  ///< Saved records follow this order.
    std::vector<MainPaintOSInfo> m_osSettings;
    float m_completePercentage = 0.8f;
    float m_zoomDelay = 1;
    bool m_isEndPerformance = true;
    Ref<EraserController> m_eraserController;
    Ref<PuzzleTweenGroup> m_zoomOut;
    std::string m_erasingSound;
    std::string m_endingSound;
    std::string m_prerenderFXSound;
    std::shared_ptr<NeighborPaintPgConfig> m_pageConfig;
    std::shared_ptr<AreaColorSample> m_regionSampleCache;

    bool m_isInitialized = false;
    MainPaintOSInfo m_activeOSInfo;
    FiniteState<PuzzleFlowState> m_flowState{PuzzleFlowState::Unknown};
    FiniteState<PaintingPhaseState> m_paintState{PaintingPhaseState::Unknown};
    bool m_isBrushRelease = false;
    bool m_isBrushPressed = false;
    bool m_isPuzzleEntered = false;
    bool m_isBackPressed = false;
    AreaColorSampler m_regionRecognizer;
    AreaColorSampler m_areaCountRecognizer{nullptr, RECOGNIZER_SAMPLES};
    std::shared_ptr<Texture2D> m_areaCountTextureCache;
    std::shared_ptr<Texture2D> m_paintingRegion;
    std::shared_ptr<Texture2D> m_paintingBase;
    float m_baseTexRatioCache = 0;
    Color m_clickedRegionColor;
    Ref<BackLayerController> m_wrongLayer;
    Ref<RawImage> m_copiedBackgroundImage;
    MainPaintParam m_paceParams;
};

}  // namespace Marlo::Puzzles
