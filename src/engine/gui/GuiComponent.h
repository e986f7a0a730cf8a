#pragma once

#include "engine/gui/Gui.h"
#include "engine/scene/Component.h"

namespace Engine {

/// A component that draws immediate-mode controls over everything else while it is enabled.
class GuiComponent : public Component {
public:
    /// Runs twice a frame; see Gui.h.
    virtual void OnGUI() = 0;

protected:
    /// An override must call this.
    void OnEnable() override;
};

}  // namespace Engine
