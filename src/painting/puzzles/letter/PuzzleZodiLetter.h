#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/FiniteState.h"
#include "painting/puzzles/ScratchPuzzleBase.h"
#include "painting/puzzles/letter/PuzzleZodiLetterLocalization.h"
#include "painting/puzzles/letter/ZodiLetterFlowHolder.h"
#include "services/Chapter.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Animator;
class Image;
class Texture2D;
class TweenAnimation;
}  // namespace Engine

namespace Marlo::Puzzles {

class PuzzleZodiEnvelope;
class PuzzleZodiEnvelopeSeal;

class PuzzleClickMask;
class ZodiHand;
class ZodiLetterErasing;

enum class ZodiLetterPaintingState { Unknown = 0, Idle = 1, Painting = 2, CheckArea = 3, Success = 4 };

/// A performance around a letter. The writing lies under a cover cut from the blank paper, which the player brushes
/// away; `LogicHolder` puts that and the other steps (signing, erasing, the envelope, the seal) in order.
class PuzzleZodiLetter : public ScratchPuzzleBase {
public:
    /// It passes when more than this share of its cover is cleared, unless its template says otherwise.
    static constexpr float DEFAULT_THRESHOLD = 0.45f;

    std::shared_ptr<ZodiLetterFlowHolder> LogicHolder;

    PuzzleZodiLetter() : ScratchPuzzleBase(DEFAULT_THRESHOLD) {}

    void Init(Marlo::Chapter chapter) override;
    void Unload() override;

    /// The pixels of the paper's texture that lie under `content`, kept inside the texture.
    static Rect IntroduceCutLetterRect(const Image& paper, const Image& content);

    static void Reflect(TypeBuilder<PuzzleZodiLetter>& type);

protected:
    void CurrentPuzzle() override;

private:
    void LoadLetterContentByLanguage();
    void InitPaintingHand();
    void ListenToEnvelope();

    // The cover.
    void CutLetterToContentSize(const Image& content);
    std::shared_ptr<Texture2D> CreateLetterTex(const Image& paper, const Image& content, const Rect& area);
    void ReplacePageConfig(const std::shared_ptr<Texture2D>& texture);
    void SwitchToSecondLetterContent();

    // The performance.
    void MoveToStartPhase();
    void MoveToNextPhase();
    /// Throws when the flow is in another phase.
    void FinishPhase(ZodiLetterFlowState phase);
    void TickFlowFSM();
    void EnterPhase(ZodiLetterFlowState phase);
    void FadeToBlack();
    void ShowUpperOS(const std::string& key);

    // The brushing.
    void TickPaintFSM();
    void CheckArea();
    void PlaySuccess(Action onFaded);

    Ref<ZodiHand> m_hand;
    Ref<Transform> m_startSketchPoint;
    Ref<Animator> m_zoomAnimator;
    std::string m_zoomInTrigger;
    std::string m_zoomoutTrigger;
    float m_zoomInTime = 0;
    float m_zoomOutToSignDelay = 0;
    Ref<Animator> m_signature;
    std::string m_signatureTrigger;
    float m_signAnimationTime = 0;
    TweenParam m_paintFadeOut;
    std::string m_zodiSignSFX;
    std::string m_erasingSFX;
    std::string m_tearPaperSFX;
    std::string m_crumpledPaperSound;
    std::string m_envelopeMoveInSound;
    std::vector<PuzzleZodiLetterLocalization> m_localizationItems;
    Ref<PuzzleClickMask> m_clickMask;
    float m_tearPaperDelay = 1;
    Ref<Image> m_blackMask;
    float m_blackMaskStartDelay = 0;
    float m_blackMaskFadeTime = 1;
    Ref<Image> m_letterPaper;
    Ref<Image> m_letterContent;
    Ref<PuzzleZodiEnvelope> m_envelope;
    Ref<PuzzleZodiEnvelopeSeal> m_sealingEnvelope;
    Ref<ZodiLetterErasing> m_zodiLetterErasing;  ///< Optional.
    Ref<Image> m_secondLetterContent;
    Ref<TweenAnimation> m_envelopeAnimation;
    FiniteState<ZodiLetterFlowState> m_flowState{ZodiLetterFlowState::Unknown};
    FiniteState<ZodiLetterPaintingState> m_paintState{ZodiLetterPaintingState::Unknown};
};

}  // namespace Marlo::Puzzles
