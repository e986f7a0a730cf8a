#pragma once

#include "services/Marlo.h"

namespace Engine {
class Collider2D;
class ParticleSystem;
}  // namespace Engine

namespace Marlo::Puzzles {

class PuzzleDragableItem;

enum class PuzzleDragableState {
    Init,     ///< Out of place, and not yet its turn.
    Drag,     ///< Its turn.
    Trigger,  ///< Put right.
    End,
    Unknown,
};

/// One thing to be tidied away, with the place where it belongs.
class PuzzleDragableGroup : public Component {
public:
    /// A switch to the present state does nothing.
    void SwitchState(PuzzleDragableState state);
    void Init() { SwitchState(PuzzleDragableState::Init); }
    void OnDrag() { SwitchState(PuzzleDragableState::Drag); }
    void OnTrigger() { SwitchState(PuzzleDragableState::Trigger); }

    static void Reflect(TypeBuilder<PuzzleDragableGroup>& type);

private:
    Ref<PuzzleDragableItem> m_before;
    Ref<SceneObject> m_after;
    Ref<ParticleSystem> m_fx;
    Ref<Collider2D> m_dragCollider;
    Ref<Collider2D> m_triggerCollider;
    PuzzleDragableState m_state = PuzzleDragableState::Unknown;
};

}  // namespace Marlo::Puzzles
