#pragma once

#include "engine/render/MeshRenderer.h"

namespace Engine {

/// Shows its material's panorama around the camera, infinitely far away and behind everything else.
/// Turning the object turns the panorama. Orthographic cameras do not see it.
class PanoramaRenderer : public MeshRenderer {
public:
    std::optional<SortKey> SortFor(const Camera& camera) const override;
    void DrawWith(DrawContext& context, const Material& material) override;
};

}  // namespace Engine
