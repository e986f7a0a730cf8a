#pragma once

#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"

namespace Bench {

/// Made-up pictures, composed as the game composes its views: each layer is a camera that draws into a
/// texture, and one canvas stacks those textures on the screen in the order in which they were added.
class LayeredStage {
public:
    struct Layer {
        Engine::Camera& camera;
        Engine::RawImage& image;
    };

    LayeredStage();

    /// A room's panorama under bloom and a vignette.
    Layer AddPanorama();
    /// A layer with a canvas over the whole of it, and that canvas's object.
    std::pair<Layer, Engine::SceneObject&> AddCanvas();
    /// A canvas layer with 100 images and 10 texts, spread over the screen.
    Layer AddInterface();

private:
    Layer AddLayer();
    Engine::Camera& AddCamera();

    int m_layerCount = 0;
    Engine::SceneObject& m_compositor;
};

}  // namespace Bench
