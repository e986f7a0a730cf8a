/*
 * Leads the player through a row of envelopes, one at a time. A tap goes to the envelope at
 * `m_pointer`, which answers through two events: one shows or hides the tap area, the other moves
 * on to the next envelope. After the last one the closing line is shown and the puzzle completes.
 */
#include "puzzles/letters/PuzzleLetterReceiving.h"

#include "engine/input/physics/BoxCollider2D.h"
#include "puzzles/letters/PuzzleLetterEnvelope.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleLetterReceiving, PanoramicPuzzleBase);

void PuzzleLetterReceiving::OnCreate() {
    PanoramicPuzzleBase::OnCreate();
    // The listeners are added once here. Added at each showing they would pile up, and a single
    // end would step `m_pointer` several times.
    for (const Ref<PuzzleLetterEnvelope>& envelope : m_envelopes) {
        envelope->TriggerEvent.Add({this, &PuzzleLetterReceiving::OnTrigger});
        envelope->EndEvent.Add({this, &PuzzleLetterReceiving::OnEnd});
    }
}

void PuzzleLetterReceiving::InitView() {
    PanoramicPuzzleBase::InitView();
    // Initializing an envelope raises no event, so the area stays off until the first envelope
    // reaches Front.
    m_trigger->Owner().SetActive(false);
    // Before a fade-out, the opened envelopes must not come back.
    if (Owner().IsActiveSelf()) {
        return;
    }
    for (const Ref<PuzzleLetterEnvelope>& envelope : m_envelopes) {
        envelope->Init(m_paramFlip, m_paramFade);
    }
}

void PuzzleLetterReceiving::CurrentPuzzle() {
    m_pointer = 0;
    // The first envelope shakes with the others and moves on to Front in the same call; the rest
    // stay in Shake until their turn.
    for (const Ref<PuzzleLetterEnvelope>& envelope : m_envelopes) {
        envelope->SwitchState(EnvelopeState::Shake);
    }
    if (!m_envelopes.empty()) {
        m_envelopes.front()->SwitchState(EnvelopeState::Front);
    }
}

void PuzzleLetterReceiving::TriggerNextStep() {
    if (m_pointer < m_envelopes.size()) {
        m_envelopes[m_pointer]->TriggerNextStep();
        PraxAudioManager::I()->PlaySoundOneShotMono(m_takeoutSound);
    }
}

void PuzzleLetterReceiving::OnTrigger(bool show) {
    m_trigger->Owner().SetActive(show);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_openSound);
}

void PuzzleLetterReceiving::OnEnd() {
    // With three envelopes the pointer goes 0, 1, 2, and the third end makes it 3. From then on
    // `TriggerNextStep` ignores taps, until `CurrentPuzzle` sets it back.
    if (++m_pointer < m_envelopes.size()) {
        m_envelopes[m_pointer]->SwitchState(EnvelopeState::Front);
        return;
    }
    m_trigger->Owner().SetActive(false);
    ShowOS(OS_End());
    OnCompleted();
}

void PuzzleLetterReceiving::Reflect(TypeBuilder<PuzzleLetterReceiving>& type) {
    type.Field("m_trigger", &PuzzleLetterReceiving::m_trigger)
        .Field("m_envelopes", &PuzzleLetterReceiving::m_envelopes)
        .Field("m_paramFlip", &PuzzleLetterReceiving::m_paramFlip)
        .Field("m_paramFade", &PuzzleLetterReceiving::m_paramFade)
        .Field("m_openSound", &PuzzleLetterReceiving::m_openSound)
        .Field("m_takeoutSound", &PuzzleLetterReceiving::m_takeoutSound)
        .Operation("TriggerNextStep", &PuzzleLetterReceiving::TriggerNextStep);
}

}  // namespace Marlo::Puzzles
