/*
 * Runs one envelope as a state machine, in which `SwitchState` does the work of entering each
 * state. The owner sets Init, Shake and then Front; a tap in Front starts the turn, whose end
 * leads to Item by itself, and there each tap takes out one item. Once the notebook closes on the
 * last item, the envelope fades and raises `EndEvent`. `TriggerEvent` tells the owner when taps
 * are awaited.
 */
#include "puzzles/letters/PuzzleLetterEnvelope.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "framework/extensions/SceneExtensions.h"
#include "ui/IngameUI.h"
#include "ui/UIManager.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleLetterEnvelope, Component);

namespace {

// A quarter turn about the vertical axis: a flat face is then seen from its edge, which hides the
// swap of the faces.
constexpr Vec3 EDGE_ON{0, 90, 0};
constexpr Shake ARRIVAL_SHAKE{.duration = 0.3f, .strength = Vec3(20), .vibrato = 20};
/// Frames between an envelope's turn coming and the first picture of its inside sent to the device. The puzzle's
/// opening, which fades the room and sends the puzzle's own pictures, is over by then; a tap comes later still.
constexpr int FRAMES_BEFORE_SENDING_INSIDE = 30;

}  // namespace

void PuzzleLetterEnvelope::Init(const TweenParamNoDelay& flip, const TweenParamNoDelay& fade) {
    m_paramFlip = flip;
    m_paramFade = fade;
    // The first call always refills, because the state starts as Unknown. An envelope that is
    // already in Init is left alone, as nothing has been turned or taken out yet.
    SwitchState(EnvelopeState::Init);
}

void PuzzleLetterEnvelope::SwitchState(Puzzles::EnvelopeState state) {
    // The new state is stored before the work below, so a listener of `TriggerEvent` already sees
    // it in `EnvelopeState()`.
    if (std::exchange(m_state, state) == state) {
        return;
    }
    switch (state) {
        case EnvelopeState::Init:
            Refill();
            break;
        case EnvelopeState::Shake:
            Tweens::ShakePosition(m_front->GetTransform(), ARRIVAL_SHAKE).SetEase(Ease::OutQuad);
            break;
        case EnvelopeState::Front:
            StartRoutine(SendInsideAhead());
            TriggerEvent.Invoke(true);
            break;
        case EnvelopeState::Item:
            TriggerEvent.Invoke(true);
            break;
        case EnvelopeState::Back:
            // Taps are shut off before the turn starts; entering Item allows them again.
            TriggerEvent.Invoke(false);
            Flip();
            break;
        case EnvelopeState::End:
            TriggerEvent.Invoke(false);
            m_motion = Tweens::Fade(*m_back, 0, m_paramFade.Time).SetEase(m_paramFade.Curve);
            m_motion.OnComplete({this, [this] { EndEvent.Invoke(); }});
            break;
        case EnvelopeState::Unknown:
            break;
    }
}

Routine PuzzleLetterEnvelope::SendInsideAhead() {
    // The turn swaps the faces in one frame, and taking an item out opens the notebook over a room that starts to
    // blur: neither frame should upload pictures besides.
    co_await ExtensionMethods::SendPicturesAhead(&m_back->Owner(), FRAMES_BEFORE_SENDING_INSIDE);
    for (std::size_t index = 0; index < m_items.size(); ++index) {
        co_await UIManager::I()->Ingame->Notebook()->SendItemAhead(m_items[index].Key);
    }
}

void PuzzleLetterEnvelope::Refill() {
    // This comes first, because a turn still running would go on to swap the faces and switch to
    // Item after the reset, and a running fade would end in `EndEvent`.
    m_motion.Kill();
    m_pointer = 0;
    m_front->Owner().SetActive(true);
    m_front->GetTransform().SetLocalRotation(NO_ROTATION);
    m_back->Owner().SetActive(false);
    // The back waits at -90 degrees so that the turn keeps its direction: the front goes from 0 to
    // 90, then the back from -90 to 0.
    m_back->GetTransform().SetLocalEulerAngles(-EDGE_ON);
    m_back->SetAlpha(1);
    for (const EnvelopeItem& item : m_items) {
        if (item.Image) {
            // The items' fades aren't held in `m_motion`, so each is stopped here; one left
            // running would pull the alpha down again.
            Tweens::KillAll(*item.Image);
            item.Image->SetAlpha(1);
        }
    }
}

void PuzzleLetterEnvelope::Flip() {
    const auto turn = [this](CanvasGroup& face, Vec3 angles) {
        return Tweens::LocalRotate(face.GetTransform(), angles, m_paramFlip.Time).SetEase(m_paramFlip.Curve);
    };
    const auto swapFaces = [this] {
        m_front->Owner().SetActive(false);
        m_back->Owner().SetActive(true);
    };
    // With a flip time of 0.4 seconds the whole turn takes 0.8, and the faces change places
    // halfway, when both stand edge-on.
    m_motion = Sequence::Create()
                   .Append(turn(*m_front, EDGE_ON))
                   .AppendCallback({this, swapFaces})
                   .Append(turn(*m_back, Vec3(0)))
                   .OnComplete({this, [this] { SwitchState(EnvelopeState::Item); }});
}

void PuzzleLetterEnvelope::TriggerNextStep() {
    if (m_state == EnvelopeState::Front) {
        // Taps in other states do nothing. The pointer check also covers the time after the last
        // item, when the state is still Item until the notebook closes.
        SwitchState(EnvelopeState::Back);
    } else if (m_state == EnvelopeState::Item && m_pointer < m_items.size()) {
        TakeOutItem();
    }
}

void PuzzleLetterEnvelope::TakeOutItem() {
    const EnvelopeItem& item = m_items[m_pointer++];
    if (item.Image) {
        Tweens::Fade(*item.Image, 0, m_paramFade.Time).SetEase(m_paramFade.Curve);
    }
    Action onNotebookClosed;
    // With two items, the first tap moves the pointer to 1 and the envelope keeps waiting. The
    // second moves it to 2, so taps stop and closing the notebook ends the envelope.
    if (m_pointer == m_items.size()) {
        TriggerEvent.Invoke(false);
        onNotebookClosed = {this, [this] { SwitchState(EnvelopeState::End); }};
    }
    UIManager::I()->Ingame->Notebook()->AddItem(item.Key, onNotebookClosed);
}

void EnvelopeItem::Reflect(TypeBuilder<EnvelopeItem>& type) {
    type.Field("Key", &EnvelopeItem::Key).Field("Image", &EnvelopeItem::Image);
}

void PuzzleLetterEnvelope::Reflect(TypeBuilder<PuzzleLetterEnvelope>& type) {
    type.Field("m_front", &PuzzleLetterEnvelope::m_front)
        .Field("m_back", &PuzzleLetterEnvelope::m_back)
        .Field("m_items", &PuzzleLetterEnvelope::m_items);
}

}  // namespace Marlo::Puzzles
