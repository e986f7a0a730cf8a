#pragma once

#include "engine/render/BloomSettings.h"
#include "engine/scene/Component.h"

namespace Engine {

class RenderTexture;

/// While it is enabled, gives the picture of the camera on its object a glow, a colouring, a
/// contrast and a vignette, all in one full-size pass.
class Bloom : public Component {
public:
    /// Read at every render. Without settings the picture is left alone.
    std::shared_ptr<BloomSettings> Settings;

    /// The camera calls this when it has drawn.
    void Apply(RenderTexture& target) const;

    static void Reflect(TypeBuilder<Bloom>& type);

private:
    std::shared_ptr<RenderTexture> MakeGlow(const RenderTexture& scene) const;
};

}  // namespace Engine
