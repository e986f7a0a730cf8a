/*
 * Finds the canvas on the first call and keeps the reference for later ones.
 */
#include "ui/UIBase.h"

#include "engine/canvas/Canvas.h"

namespace Marlo::UI {

REGISTER_TYPE(UIBase, Component);

Engine::Canvas& UIBase::Canvas() {
    if (!m_canvas) {
        m_canvas = GetComponent<Engine::Canvas>();
    }
    return *m_canvas;
}

}  // namespace Marlo::UI
