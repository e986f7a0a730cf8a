#pragma once

#include "engine/scene/Transform.h"

namespace Engine {

/// A component that follows the size of its object's rectangle.
class UIComponent : public Component {
protected:
    /// Before the frame is drawn, when the size is not that of the frame before; also in the first frame.
    virtual void OnRectSizeChanged() = 0;

private:
    void OnLateUpdate() final;

    std::optional<Vec2> m_lastSize;
};

}  // namespace Engine
