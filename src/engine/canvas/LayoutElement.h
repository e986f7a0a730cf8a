#pragma once

#include "engine/scene/Component.h"

namespace Engine {

/// Tells a layout group or fitter what room this object wants.
class LayoutElement final : public Component {
public:
    bool IgnoreLayout = false;
    std::optional<float> PreferredWidth;
    std::optional<float> PreferredHeight;

    static void Reflect(TypeBuilder<LayoutElement>& type);
};

}  // namespace Engine
