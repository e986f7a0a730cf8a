#pragma once

#include <memory>
#include <vector>

#include "framework/singletons/MonoSingleton.h"
#include "services/Marlo.h"

namespace Engine {
class Camera;
class Canvas;
class RawImage;
class Texture;
class Texture2D;
}  // namespace Engine

namespace Marlo::Utilities {

/// Draws a base image, with some of its canvas's elements over it, into a texture of the image's size.
class UICanvasCapture : public MonoSingleton<UICanvasCapture> {
public:
    using OnCaptured = Callback<void(const std::shared_ptr<Texture2D>&)>;

    // These two exist only during a capture.
    Ref<Camera> RenderCamera;
    Ref<Canvas> RenderCanvas;
    std::shared_ptr<Texture2D> Output;

    /// Calls back two frames later. A request that comes during a capture is dropped.
    void GetTexFromElements(Canvas& source, RawImage& baseImage, std::vector<Ref<Transform>> elements,
                            OnCaptured callback, std::shared_ptr<Texture> overrideBase = nullptr);

private:
    Routine Capture(Ref<Canvas> source, Ref<RawImage> baseImage, std::vector<Ref<Transform>> elements,
                    OnCaptured callback, std::shared_ptr<Texture> overrideBase);
    void Setup();
    void TearDown();
    void SetRenderTargets(const Canvas& source, const RawImage& baseImage, const std::vector<Ref<Transform>>& elements);
    void SetUpCameraForRender();
    /// The place on the capture canvas that has the same screen point.
    Vec3 TranslateCanvas(const Canvas& source, Vec3 world) const;

    Ref<RawImage> m_baseImage;
    RoutineHandle m_running;
};

}  // namespace Marlo::Utilities
