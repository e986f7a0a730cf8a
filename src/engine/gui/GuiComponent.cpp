/*
 * Hands each component to the GuiSystem service whenever it is enabled.
 */
#include "engine/gui/GuiComponent.h"

#include "engine/gui/GuiSystem.h"

namespace Engine {

REGISTER_TYPE(GuiComponent, Component);

void GuiComponent::OnEnable() { Runtime::Service<GuiSystem>().Add(*this); }

}  // namespace Engine
