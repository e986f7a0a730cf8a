/*
 * Runs a letter puzzle as two nested state machines driven by one tick function. Init cuts a cover
 * from the paper's texture, registers the tick and locks the input; CurrentPuzzle then rewinds the
 * flow graph and starts its first phase. A phase is performed once, on entry, and leads on through
 * MoveToNextPhase, called at once, after a delay or tween, or from an envelope event. Paint alone
 * also runs the inner machine on each tick, which judges the cover after a stroke and moves the
 * flow on when enough is gone.
 */
#include "painting/puzzles/letter/PuzzleZodiLetter.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/animation/TweenAnimation.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Sprite.h"
#include "engine/render/Texture2D.h"
#include "painting/kit/BackLayerController.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/PageConfig.h"
#include "painting/kit/ScreenCameraController.h"
#include "painting/puzzles/ScratchPuzzleBase.h"
#include "painting/puzzles/letter/PuzzleZodiLetterLocalization.h"
#include "painting/puzzles/letter/ZodiLetterErasing.h"
#include "painting/puzzles/letter/ZodiLetterFlowHolder.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "painting/tools/ShapedTween.h"
#include "painting/tools/ZodiHand.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleClickMask.h"
#include "puzzles/letters/PuzzleZodiEnvelope.h"
#include "puzzles/letters/PuzzleZodiEnvelopeSeal.h"
#include "services/Chapter.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/events/ActionEvent.h"
#include "services/events/UpdateManager.h"
#include "services/util/RectTransformHelper.h"
#include "ui/UIManager.h"

namespace Marlo::Puzzles {

constexpr float UI_BLACK_MASK_TIME = 3;
constexpr float OWN_HIDE_TIME = -1;

REGISTER_TYPE(PuzzleZodiLetter, ScratchPuzzleBase);

// The two state machines are not listed, as they hold run-time state: CurrentPuzzle starts the
// flow and the Paint phase starts the brushing.
void PuzzleZodiLetter::Reflect(TypeBuilder<PuzzleZodiLetter>& type) {
    type.Field("LogicHolder", &PuzzleZodiLetter::LogicHolder)
        .Field("m_hand", &PuzzleZodiLetter::m_hand)
        .Field("m_startSketchPoint", &PuzzleZodiLetter::m_startSketchPoint)
        .Field("m_zoomAnimator", &PuzzleZodiLetter::m_zoomAnimator)
        .Field("m_zoomInTrigger", &PuzzleZodiLetter::m_zoomInTrigger)
        .Field("m_zoomoutTrigger", &PuzzleZodiLetter::m_zoomoutTrigger)
        .Field("m_zoomInTime", &PuzzleZodiLetter::m_zoomInTime)
        .Field("m_zoomOutToSignDelay", &PuzzleZodiLetter::m_zoomOutToSignDelay)
        .Field("m_signature", &PuzzleZodiLetter::m_signature)
        .Field("m_signatureTrigger", &PuzzleZodiLetter::m_signatureTrigger)
        .Field("m_signAnimationTime", &PuzzleZodiLetter::m_signAnimationTime)
        .Field("m_paintFadeOut", &PuzzleZodiLetter::m_paintFadeOut)
        .Field("m_zodiSignSFX", &PuzzleZodiLetter::m_zodiSignSFX)
        .Field("m_erasingSFX", &PuzzleZodiLetter::m_erasingSFX)
        .Field("m_tearPaperSFX", &PuzzleZodiLetter::m_tearPaperSFX)
        .Field("m_crumpledPaperSound", &PuzzleZodiLetter::m_crumpledPaperSound)
        .Field("m_envelopeMoveInSound", &PuzzleZodiLetter::m_envelopeMoveInSound)
        .Field("m_localizationItems", &PuzzleZodiLetter::m_localizationItems)
        .Field("m_clickMask", &PuzzleZodiLetter::m_clickMask)
        .Field("m_tearPaperDelay", &PuzzleZodiLetter::m_tearPaperDelay)
        .Field("m_blackMask", &PuzzleZodiLetter::m_blackMask)
        .Field("m_blackMaskStartDelay", &PuzzleZodiLetter::m_blackMaskStartDelay)
        .Field("m_blackMaskFadeTime", &PuzzleZodiLetter::m_blackMaskFadeTime)
        .Field("m_letterPaper", &PuzzleZodiLetter::m_letterPaper)
        .Field("m_letterContent", &PuzzleZodiLetter::m_letterContent)
        .Field("m_envelope", &PuzzleZodiLetter::m_envelope)
        .Field("m_sealingEnvelope", &PuzzleZodiLetter::m_sealingEnvelope)
        .Field("m_zodiLetterErasing", &PuzzleZodiLetter::m_zodiLetterErasing)
        .Field("m_secondLetterContent", &PuzzleZodiLetter::m_secondLetterContent)
        .Field("m_envelopeAnimation", &PuzzleZodiLetter::m_envelopeAnimation);
}

void PuzzleZodiLetter::Init(Marlo::Chapter chapter) {
    // Goes first because the cut below is measured from the content's rect, which has to be final
    // by then.
    LoadLetterContentByLanguage();
    CutLetterToContentSize(*m_letterContent);
    InitPuzzle();
    // Naming PuzzleBase skips any Init of the classes in between, which is why InitPuzzle is
    // called by hand above.
    PuzzleBase::Init(chapter);
    if (m_zodiLetterErasing) {
        m_zodiLetterErasing->Init(*m_paintController, *m_inputController);
    }
    UpdateManager::RegisterUpdate({this, &PuzzleZodiLetter::TickFlowFSM});
    InitPaintingHand();
    ListenToEnvelope();
    m_hand->Hide(0);
    m_inputController->LimitRectInput = false;
    // The input stays locked through the opening phases until Paint is entered.
    LockInput(true);
}

void PuzzleZodiLetter::CurrentPuzzle() {
    PuzzlePaintBase::CurrentPuzzle();
    MoveToStartPhase();
}

// Names the same object and method that Init registered, so that the update manager stops calling
// a puzzle that is unloaded.
void PuzzleZodiLetter::Unload() { UpdateManager::UnregisterUpdate({this, &PuzzleZodiLetter::TickFlowFSM}); }

void PuzzleZodiLetter::LoadLetterContentByLanguage() {
    for (const PuzzleZodiLetterLocalization& item : m_localizationItems) {
        item.Apply();
    }
}

void PuzzleZodiLetter::InitPaintingHand() {
    m_inputController->OnBeginLinePos().Add({m_hand, &ZodiHand::FollowPointer});
    m_inputController->OnContinueLinePos().Add({m_hand, &ZodiHand::FollowPointer});
}

// A letter may lack either part. Each event is tied to the one phase that it may end, so an event
// that arrives in another phase throws instead of skipping a step.
void PuzzleZodiLetter::ListenToEnvelope() {
    if (m_envelope) {
        m_envelope->OnEnvelopeDone.Add({this, [this] { FinishPhase(ZodiLetterFlowState::Envelope); }});
    }
    if (m_sealingEnvelope) {
        m_sealingEnvelope->OnSealDoneAction.Add({this, [this] { FinishPhase(ZodiLetterFlowState::EnvelopePopUp); }});
    }
}

// Serves the first text and the second. The page takes on the size of the new cut before the
// canvas is filled with that same texture, so page, canvas and picture agree.
void PuzzleZodiLetter::CutLetterToContentSize(const Image& content) {
    const auto letterTex = CreateLetterTex(*m_letterPaper, content, IntroduceCutLetterRect(*m_letterPaper, content));
    ReplacePageConfig(letterTex);
    m_paintController->ClearCanvas(letterTex);
}

// Turns world corners into shares of the paper, then into pixels. Paper from (0, 0) to (10, 20)
// and content from (2, 5) to (8, 15) give the shares (0.2, 0.25) and (0.8, 0.75); on a texture of
// 1000 x 2000 that is the corner (200, 500) and the size (600, 1000). This holds for a paper
// sprite that fills its whole texture, with neither image rotated, since only two opposite corners
// are read.
Rect PuzzleZodiLetter::IntroduceCutLetterRect(const Image& paper, const Image& content) {
    constexpr int BOTTOM_LEFT = 0;
    constexpr int TOP_RIGHT = 2;
    const auto paperCorners = paper.GetTransform().WorldCorners();
    const auto contentCorners = content.GetTransform().WorldCorners();
    const Vec2 origin = paperCorners[BOTTOM_LEFT];
    const Vec2 paperSize = Vec2(paperCorners[TOP_RIGHT]) - origin;
    const Vec2 from = (Vec2(contentCorners[BOTTOM_LEFT]) - origin) / paperSize;
    const Vec2 to = (Vec2(contentCorners[TOP_RIGHT]) - origin) / paperSize;

    const Texture2D& texture = *paper.GetSprite()->GetTexture();
    const Vec2 pixels(texture.Width(), texture.Height());
    const Vec2 corner = glm::round(glm::clamp(from, 0.f, 1.f) * pixels);
    // The cut may not run past the texture: at 100 pixels, content from 0.5 to 1.2 has its corner
    // at 50 and a width of 70, which is reduced to the 50 that are left.
    const Vec2 size = glm::min(glm::round(glm::clamp(to - from, 0.f, 1.f) * pixels), pixels - corner);
    return {corner.x, corner.y, size.x, size.y};
}

std::shared_ptr<Texture2D> PuzzleZodiLetter::CreateLetterTex(const Image& paper, const Image& content,
                                                             const Rect& area) {
    const Sprite cut(paper.GetSprite()->GetTexture(), area, Vec2(0), paper.GetSprite()->PixelsPerUnit());
    const auto letterTex = RenderTextureHelper::Sprite2Texture(&cut);
    RawImage& image = *m_paintController->PaintingRelatedImage();
    image.SetTexture(letterTex);
    // The native size comes from the texture, so this has to follow SetTexture.
    image.SetNativeSize();
    image.GetTransform().SetPosition(content.GetTransform().Position());
    return letterTex;
}

void PuzzleZodiLetter::ReplacePageConfig(const std::shared_ptr<Texture2D>& texture) {
    const auto page = std::make_shared<BlankPageConfig>();
    page->UniqueId = Key;
    page->SetStartImageTexture(texture);
    page->Size = Vec2(texture->Width(), texture->Height());
    m_paintController->SetActivePageConfig(page);
}

void PuzzleZodiLetter::SwitchToSecondLetterContent() {
    CutLetterToContentSize(*m_secondLetterContent);
    // The second text may lie elsewhere on the paper than the first.
    RectTransformHelper::CopyValue(m_paintController->PaintingRelatedImage()->GetTransform(),
                                   BackLayerImage().GetTransform());
    // An earlier success or erasing has faded this layer to 0, and the new cover would stay
    // invisible.
    BackLayerImage().SetAlpha(1);
    m_letterContent->Owner().SetActive(false);
    m_secondLetterContent->Owner().SetActive(true);
}

void PuzzleZodiLetter::MoveToStartPhase() { m_flowState.Transit(LogicHolder->Init().Phase); }

// Follows the graph to the next phase node; the nodes in between take effect as they are passed.
// From Paint over a line node and a puzzle fork to ZoomOut takes three GetNext calls: the second
// raises the line, the third asks for the puzzle. At the end of the graph no transition is made. A
// loop in the graph needs a phase node in it, or this would not return.
void PuzzleZodiLetter::MoveToNextPhase() {
    while (const ZodiLetterNodeBase* node = LogicHolder->GetNext()) {
        if (const auto* phaseNode = dynamic_cast<const ZodiLetterPhaseNode*>(node)) {
            m_flowState.Transit(phaseNode->Phase);
            return;
        }
    }
}

void PuzzleZodiLetter::FinishPhase(ZodiLetterFlowState phase) {
    if (m_flowState.Current() != phase) {
        throw std::logic_error("Zodi letter fsm went wrong!!!!!!!");
    }
    MoveToNextPhase();
}

// EnterPhase is called at most once in a tick, so phases that move on at once still take a tick
// each.
void PuzzleZodiLetter::TickFlowFSM() {
    const ZodiLetterFlowState phase = m_flowState.Tick();
    if (m_flowState.Entering()) {
        Log::Info("{}", EnumName(phase));
        EnterPhase(phase);
    }
    // On the tick that enters Paint, EnterPhase has already set the inner machine to Idle, so
    // brushing starts without a tick's delay.
    if (phase == ZodiLetterFlowState::Paint) {
        TickPaintFSM();
    }
}

// Phases that neither call `next` nor hand it on are ended elsewhere: Paint by the success fade,
// BlackScreen by FadeToBlack, and the two envelope phases by the events from ListenToEnvelope.
void PuzzleZodiLetter::EnterPhase(ZodiLetterFlowState phase) {
    using enum ZodiLetterFlowState;
    const Action next{this, &PuzzleZodiLetter::MoveToNextPhase};
    switch (phase) {
        case Enter:
            ShowOS(OS_Start());
            next();
            break;
        case ClickToNext:
            m_clickMask->OnClickAction(next);
            break;
        case ZoomIn:
            m_zoomAnimator->SetTrigger(m_zoomInTrigger);
            // The flow waits for this time and not for the animator, so the time has to cover the
            // animation. The signature works the same way.
            DelayCall(m_zoomInTime, next);
            break;
        case Paint:
            LockInput(false);
            m_paintState.Transit(ZodiLetterPaintingState::Idle);
            UpdatePaintSetting();
            m_hand->ToPoint(*m_startSketchPoint);
            break;
        case ZoomOut:
            m_zoomAnimator->SetTrigger(m_zoomoutTrigger);
            DelayCall(m_zoomOutToSignDelay, next);
            break;
        case ShowSign:
            m_signature->Owner().SetActive(true);
            m_signature->SetTrigger(m_signatureTrigger);
            PlayOneShot(m_zodiSignSFX);
            DelayCall(m_signAnimationTime, next);
            break;
        case Complete:
            OnCompleted();
            // Completing the puzzle does not end the flow, so a graph can place more phases after
            // this one.
            next();
            break;
        case BlackScreen:
            FadeToBlack();
            break;
        case Envelope:
            m_envelopeAnimation->Play();
            PlayOneShot(m_envelopeMoveInSound);
            m_envelope->EnabledDrag();
            break;
        case EnvelopePopUp:
            m_sealingEnvelope->EnabledPopUp();
            break;
        case ShowEndOS:
            ShowUpperOS(OS_End());
            next();
            break;
        case EraseLetterContent:
            // Needs the eraser, so only a letter that has one may use this phase in its graph. The
            // writing must be on the canvas before the tween starts.
            m_zodiLetterErasing->EnabledErase();
            m_zodiLetterErasing->PlayErase().OnComplete(next);
            PlayOneShot(m_erasingSFX);
            break;
        case SwitchToSecondLetterContent:
            // The enumerator of the same name hides the method in this scope, hence `this->`.
            this->SwitchToSecondLetterContent();
            next();
            break;
        case ShowFinalStepOS:
            ShowOS(OS_FinalStep());
            next();
            break;
        case TriggerUIBlackMask:
            TriggerBlackMask(true, next, UI_BLACK_MASK_TIME);
            break;
        case PlayTearPaperSFX:
            PlayOneShot(m_tearPaperSFX);
            DelayCall(m_tearPaperDelay, next);
            break;
        case ShowLetterBox:
            UIManager::I()->LetterBox().Show();
            next();
            break;
        case HideLetterBox:
            UIManager::I()->LetterBox().Hide();
            next();
            break;
        case Unknown:
            break;
    }
}

void PuzzleZodiLetter::FadeToBlack() {
    const auto finish = [this] {
        PlayOneShot(m_crumpledPaperSound);
        MoveToNextPhase();
    };
    m_blackMask->Owner().SetActive(true);
    // The fade has to start from clear, whatever alpha the mask was left with. The flow moves on
    // after the start delay plus the fade time, with the defaults 0 + 1.
    m_blackMask->SetAlpha(0);
    Tweens::Fade(*m_blackMask, 1, m_blackMaskFadeTime).SetDelay(m_blackMaskStartDelay).OnComplete({this, finish});
}

// With an empty key the ShowEndOS phase passes on without raising anything.
void PuzzleZodiLetter::ShowUpperOS(const std::string& key) {
    if (!key.empty()) {
        RaiseAction(ActionType::OS_Upper, key);
    }
}

// One stroke goes from Idle to Painting on brush down and to CheckArea on brush up. From there it
// returns to Idle for another try or goes on to Success. Unknown matches no branch, so the machine
// rests there.
void PuzzleZodiLetter::TickPaintFSM() {
    using enum ZodiLetterPaintingState;
    const ZodiLetterPaintingState state = m_paintState.Tick();
    const bool isEntering = m_paintState.Entering();
    if (state == Idle) {
        if (isEntering) {
            LockInput(false);
        }
        // Reading the flag also clears it, so one press starts one stroke.
        if (std::exchange(m_isBrushDown, false)) {
            m_paintState.Transit(Painting);
        }
    } else if (state == Painting && std::exchange(m_isBrushUp, false)) {
        m_paintState.Transit(CheckArea);
    } else if (state == CheckArea && isEntering) {
        this->CheckArea();
    } else if (state == Success && isEntering) {
        // Runs when the fade is over. Until then the flow stays in Paint, and the entering test
        // keeps the fade from being started again on each tick.
        const auto finish = [this] {
            MoveToNextPhase();
            m_paintState.Transit(Unknown);
        };
        PlaySuccess({this, finish});
    }
}

// Locks the input while the cover is judged. After a failure, entering Idle unlocks it; after a
// success it stays locked.
void PuzzleZodiLetter::CheckArea() {
    LockInput(true);
    if (IsClearedEnough()) {
        m_hand->Hide(OWN_HIDE_TIME);
        m_paintState.Transit(ZodiLetterPaintingState::Success);
    } else {
        m_hand->Show();
        m_paintState.Transit(ZodiLetterPaintingState::Idle);
    }
}

// Fades away what the strokes left of the cover, so the player need not clear all of it.
void PuzzleZodiLetter::PlaySuccess(Action onFaded) {
    Shaped(Tweens::Fade(BackLayerImage(), 0, m_paintFadeOut.Time), m_paintFadeOut).OnComplete(std::move(onFaded));
}

}  // namespace Marlo::Puzzles
