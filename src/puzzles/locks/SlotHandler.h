#pragma once

#include "engine/animation/AnimationCurve.h"
#include "services/Marlo.h"

namespace Engine {
class Button;
class Collider2D;
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

/// One reel of a lock: each tap rolls its strip of symbols one further, round and round.
class SlotHandler : public Component {
public:
    Event<> OnClickEvent;
    Event<> CheckAnswerEvent;  ///< The answer has rolled into view. Starting on it does not count.

    bool IsCorrect() const;
    void OnClick();
    void SlotStart() { SetStopped(false); }
    void SlotStop() { SetStopped(true); }

    static void Reflect(TypeBuilder<SlotHandler>& type);

protected:
    void OnStart() override;

private:
    void SetStopped(bool isStopped);
    void OnRollCompleted();
    /// Moves the symbol in view to the top of the strip, and makes the next one the present one.
    void PassSymbol();

    Ref<Button> m_mask;
    Ref<Transform> m_root;  ///< The strip.
    Ref<Collider2D> m_collider;
    std::vector<Ref<Image>> m_images;  ///< From the bottom up, the first one's height apart.
    Ref<Image> m_default;              ///< Optional: in view at the start.
    Ref<Image> m_answer;
    AnimationCurve m_curve = AnimationCurve::EaseInOut();
    float m_time = 0.5f;
    Vec2 m_offset{0};  ///< Of one roll.
    bool m_isTweening = false;
    bool m_isStopped = false;  ///< Apart from the above, so that the end of a roll cannot restart an open lock.
    std::size_t m_pointer = 0;
};

}  // namespace Marlo::Puzzles
