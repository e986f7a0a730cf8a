#pragma once

#include "engine/animation/Tween.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

struct EnvelopeItem {
    std::string Key;           ///< Of the notebook's item.
    Ref<Engine::Image> Image;  ///< Optional.

    static void Reflect(TypeBuilder<EnvelopeItem>& type);
};

enum class EnvelopeState {
    Init,   ///< Shut and full.
    Shake,  ///< Waiting for its turn.
    Front,  ///< Waiting for the tap that turns it over.
    Back,   ///< Turning.
    Item,   ///< Each tap takes an item out.
    End,    ///< Fading away.
    Unknown,
};

/// One piece of post: a tap turns it over, and each further tap moves one of its items into the notebook.
class PuzzleLetterEnvelope : public Component {
public:
    Event<bool> TriggerEvent;  ///< Whether it waits for a tap.
    Event<> EndEvent;

    /// Makes it as good as new, from any state. `flip` is each half of the turn.
    void Init(const TweenParamNoDelay& flip, const TweenParamNoDelay& fade);
    /// A switch to the present state does nothing.
    void SwitchState(Puzzles::EnvelopeState state);
    /// Its answer to a tap.
    void TriggerNextStep();
    Puzzles::EnvelopeState EnvelopeState() const { return m_state; }

    static void Reflect(TypeBuilder<PuzzleLetterEnvelope>& type);

private:
    void Refill();
    /// Sends the inside and the items' pictures to the device while the envelope waits for its turn.
    Routine SendInsideAhead();
    void Flip();
    void TakeOutItem();

    Ref<CanvasGroup> m_front;
    Ref<CanvasGroup> m_back;
    std::vector<EnvelopeItem> m_items;
    Puzzles::EnvelopeState m_state = Puzzles::EnvelopeState::Unknown;
    TweenParamNoDelay m_paramFlip;
    TweenParamNoDelay m_paramFade;
    std::size_t m_pointer = 0;  ///< The next item.
    Tween m_motion;             ///< The turn or the fade, while it runs.
};

}  // namespace Marlo::Puzzles
