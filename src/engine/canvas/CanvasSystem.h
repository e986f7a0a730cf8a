#pragma once

#include <vector>

#include "engine/core/Runtime.h"

namespace Engine {

class Canvas;
class LayoutController;

/// Fits the canvases to their pictures and runs the layout controllers, in every frame before drawing.
class CanvasSystem : public System {
public:
    /// Each stays listed for as long as it lives.
    void Add(Canvas& canvas);
    void Add(LayoutController& controller);

    void OnPhase(Phase phase) override;

private:
    std::vector<Ref<Canvas>> m_canvases;
    std::vector<Ref<LayoutController>> m_controllers;
};

}  // namespace Engine
