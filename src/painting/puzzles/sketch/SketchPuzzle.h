#pragma once

#include <string>
#include <vector>

#include "framework/FiniteState.h"
#include "painting/puzzles/sketch/SketchElementPair.h"
#include "painting/puzzles/sketch/SketchSamples.h"
#include "painting/tools/PanoramicPaintPuzzleBase.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "services/Chapter.h"
#include "services/audio/MusicEventSender.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Animator;
class AnimatorEvents;
class Texture2D;
}  // namespace Engine

namespace Marlo::Puzzles {

class NotebookSketchElement;
class PuzzleClickMask;
class SimplePaintingHand;

/// The play that both sketch puzzles share, on top of either painting base: element after element is brought into
/// view by the animator, uncovered with the pencil, and coloured in.
///
/// The animator has the bool "IsPainting" and one for each element's key. Its clips raise "PaintPrepared" once the
/// page lies still.
template <class Base>
class SketchPuzzle : public Base, public IMusicEventSender {
public:
    enum class PuzzleFlowState {
        Unknown = -1,
        InitPhase,
        EnterPhase,
        IdlePhase,
        PaintingPhase,
        CheckPhase,
        CompletePhase
    };
    enum class PaintingPhaseState {
        Unknown = -1,
        Enter,
        CameraMovement,
        NotebookPerformance,
        PaintingIdle,
        Painting,
        AreaChecking,
        SuccessPerformance,
        WaitingClick,
        TriggerExitAnim,
        Exit,
    };

    void Init(Marlo::Chapter chapter) override;
    void Unload() override;
    void LockInput(bool isLock) override;
    void OnBrushDown() override;
    void OnBrushUp() override;

    /// The share of the current sketch's sample points that are uncovered.
    float GetPaintResult() const;
    // Short cuts for content.
    void CompletePuzzle() { m_flowState.Transit(PuzzleFlowState::CompletePhase); }
    void OnPuzzleComplete() { this->OnCompleted(); }

    static void Reflect(TypeBuilder<SketchPuzzle>& type);

protected:
    explicit SketchPuzzle(float clipAlpha) : m_clipAlpha(clipAlpha) {}

    void CurrentPuzzle() override;

    /// Whether the elements come in order, without taps.
    virtual bool IsSequential() const = 0;
    /// Starts on an element after the camera's delay.
    virtual void CheckPaintStart(const std::string& key);
    // A kind adds its own effects to these.
    virtual void EnterFlowState(PuzzleFlowState state);
    virtual void EnterPaintState(PaintingPhaseState state);

    /// None for an unknown key.
    const SketchElementPair* FindSetting(const std::string& key) const;
    bool IsCompleted(const std::string& key) const;
    bool IsAllCompleted() const { return m_completedKeys.size() >= m_sketchSettings.size(); }

    std::vector<SketchElementPair> m_sketchSettings;
    FiniteState<PuzzleFlowState> m_flowState{PuzzleFlowState::Unknown};
    std::string m_paintingKey;

private:
    static constexpr const char* PAINT_PREPARED = "PaintPrepared";
    static constexpr const char* NEXT_ELEMENT = "TriggerNextElement";
    static constexpr int DEFAULT_ANIM_LAYER = 0;
    static constexpr float BUFFER_TIME = 0.5f;  ///< Seconds before the exit clip's end at which play goes on.

    void InitAnimatorEvents();
    void InitSketches();
    void InitPaintingHand();
    void InitInputSettings();

    void HandleFlowFSM();
    void HandlePaintingFSM();
    void StartNextInSequence();
    void OnClickToNextPaint();
    void SetAnimatorParams_ItemKey(const std::string& key);
    void SetAnimatorParams_Paint(bool isPainting);

    void PrepareCanvasWith(const SketchElementPair& setting);
    void PrepareForPaintData(const Texture2D& sketch) { m_samples = SketchSamples(sketch, m_clipAlpha); }
    void GenerateClippedNotebookPage();
    void LocateNotebook();
    void AlignInput();
    bool IsTakingStrokes() const;
    void PerformSuccess();
    void LeaveAfterExitClip();

    Ref<Animator> m_animator;
    Ref<SimplePaintingHand> m_simplePaintingHand;
    float m_successRate = SketchSamples::DEFAULT_SUCCESS_RATE;
    float m_startCameraDelay = 1;
    TweenParam m_pageFadeOut{0.25f};
    TweenParam m_prerenFadeIn{1};
    TweenParam m_textFadeIn{0.5f};
    std::string m_drawingSuccessSound;
    float m_sequentialStartDelay = 3;
    Ref<PuzzleClickMask> m_mask;
    FiniteState<PaintingPhaseState> m_paintState{PaintingPhaseState::Unknown};
    std::vector<std::string> m_completedKeys;
    Ref<NotebookSketchElement> m_currentElement;
    Ref<AnimatorEvents> m_animEvent;
    SketchSamples m_samples;
    mutable std::shared_ptr<Texture2D> m_coverCopy;  ///< The rows of the cover that the samples read, kept for reuse.
    float m_clipAlpha;
    float m_defaultBrushScale = 1;
    int m_elementPtr = 0;  ///< The next element in order.
    bool m_isEnteringPuzzle = false;
};

using CloseUpSketchPuzzle = SketchPuzzle<PuzzlePaintBase>;
using PanoramicSketchPuzzle = SketchPuzzle<PanoramicPaintPuzzleBase>;
extern template class SketchPuzzle<PuzzlePaintBase>;
extern template class SketchPuzzle<PanoramicPaintPuzzleBase>;

}  // namespace Marlo::Puzzles
