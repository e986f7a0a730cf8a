#pragma once

#include "services/Marlo.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Marlo::UI {

/// The root of one screen set.
class UIBase : public Component {
public:
    Engine::Canvas& Canvas();

private:
    Ref<Engine::Canvas> m_canvas;
};

}  // namespace Marlo::UI
