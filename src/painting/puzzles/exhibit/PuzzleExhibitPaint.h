/*
 * Declares a puzzle that holds a list of drafts and works on one at a time, the one that
 * `m_paintDraftIndex` picks. Two state machines are kept side by side: `m_flowState` for the
 * puzzle as a whole and `m_paintState` for the painting, each with its own tick and enter method.
 * The cover texture, page config and scratch canvas are prepared by separate private steps, of
 * which the canvas step takes the index of its draft.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/FiniteState.h"
#include "painting/kit/TuschWerk.h"
#include "painting/puzzles/ScratchPuzzleBase.h"
#include "services/Chapter.h"
#include "services/audio/MusicEventSender.h"

namespace Engine {
class Texture2D;
}  // namespace Engine

namespace Marlo::Settings {
class OSShuffleGroup;
}  // namespace Marlo::Settings

namespace TuschWerk {
class PageConfig;
}  // namespace TuschWerk

namespace Marlo::Puzzles {

// Forward declarations are enough here, since the members name these types only through `Ref` and
// references.
class ExhibitPaintDraft;
class PuzzleTweenGroup;

// The values are written out and skip 1, so a state added later does not renumber the others.
enum class ExhibitPaintFlowState {
    Unknown = 0,
    Enter = 2,
    Paint = 3,
    CheckOverallSuccess = 4,
    ZoomOut = 5,
    WaitClick = 6,
    GameCompleted = 7,
};

enum class ExhibitPaintPaintingState { Unknown = 0, Idle = 1, Painting = 2, CheckArea = 3, Success = 4 };

/// The player brushes the cover off one picture after another.
class PuzzleExhibitPaint : public ScratchPuzzleBase, public IMusicEventSender {
public:
    /// It passes when more than this share of its cover is cleared, unless its template says otherwise.
    static constexpr float DEFAULT_THRESHOLD = 0.6f;

    PuzzleExhibitPaint() : ScratchPuzzleBase(DEFAULT_THRESHOLD) {}

    void Init(Marlo::Chapter chapter) override;
    void InitView() override;
    void Unload() override;
    std::vector<std::string> GetMusicEvents() const override;

    static void Reflect(TypeBuilder<PuzzleExhibitPaint>& type);

protected:
    void CurrentPuzzle() override;

private:
    // `at` throws for an index past the end, so the list needs at least one draft before the first
    // call.
    ExhibitPaintDraft& CurrentDraft() const { return *m_paintDrafts.at(m_paintDraftIndex); }
    std::shared_ptr<Texture2D> CoverTexture() const;
    std::shared_ptr<PageConfig> PreparePageConfig(const Texture2D& cover) const;
    void PrepareScratchCanvas(const std::shared_ptr<Texture2D>& cover, int draftIndex);
    void SetActivate(int draftIndex);
    void CopyCanvasRectTransform();
    void SetPuzzleViewToComplete();

    void TickFlowFSM();
    void EnterFlowState(ExhibitPaintFlowState state);
    void TickPaintFSM();
    void EnterPaintState(ExhibitPaintPaintingState state);
    void PlaySuccess();

    std::vector<Ref<ExhibitPaintDraft>> m_paintDrafts;
    Ref<PuzzleTweenGroup> m_zoomOut;  ///< Optional.
    float m_zoomDelay = 1;
    std::shared_ptr<OSShuffleGroup> m_paintStartOS;  ///< Optional: a remark for each stroke.
    // Both machines begin in `Unknown`, which is separate from their working states.
    FiniteState<ExhibitPaintFlowState> m_flowState{ExhibitPaintFlowState::Unknown};
    FiniteState<ExhibitPaintPaintingState> m_paintState{ExhibitPaintPaintingState::Unknown};
    int m_paintDraftIndex = 0;
    float m_handMoveDuration = 1;
};

}  // namespace Marlo::Puzzles
