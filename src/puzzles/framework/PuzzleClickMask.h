#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Engine {
class Collider2D;
}

namespace Marlo::Puzzles {

/// A tap area whose collider is on only while somebody waits for a tap.
class PuzzleClickMask : public Component, public IPointerClickHandler {
public:
    /// Runs `action` on the next tap only, together with any others that wait.
    void OnClickAction(Action action);
    void OnPointerClick(const PointerEventData& pointer) override;

protected:
    void OnCreate() override;

private:
    Ref<Collider2D> m_collder;
    Event<> m_observableClick;
};

}  // namespace Marlo::Puzzles
