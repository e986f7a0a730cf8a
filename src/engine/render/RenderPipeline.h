#pragma once

#include "engine/core/Runtime.h"
#include "engine/render/DrawableList.h"
#include "engine/render/RenderTexture.h"

namespace Engine {

/// Draws each frame: the cameras in order of depth, then (after the GUI) the overlay.
///
/// The screen is a texture too, which the window shows. In a frame that is not drawn the pipeline
/// remembers the cameras that it skipped, and draws them after all if someone wants their pixels.
class RenderPipeline : public System {
public:
    static RenderPipeline& Get() { return Runtime::Service<RenderPipeline>(); }

    RenderPipeline();

    DrawableList& Drawables() { return m_drawables; }
    void AddCamera(Camera& camera);
    void RemoveCamera(Camera& camera);
    /// The enabled cameras in the order in which they draw.
    std::vector<Camera*> Cameras() const;

    RenderTexture& ScreenTexture() { return m_screen; }
    bool IsDrawing() const { return m_isDrawing; }
    void SetDrawing(bool isDrawing) { m_isDrawing = isDrawing; }

    /// Draws whatever the latest frame still owes to this texture.
    void CatchUp(const Texture& texture);
    /// For a camera's pass onto the screen: whether the pass is to begin with the frame's black clear of the screen,
    /// which then counts among its draws, so that a screen that stands still is not drawn again. A pass over part of
    /// the screen has the screen cleared now instead.
    bool TakeScreenClear(const PixelRect& viewport);
    /// Raised before a frame is drawn and before a texture is read or blitted: the moment to make pixels that were put
    /// off.
    Event<> PixelsWanted;

    void OnPhase(Phase phase) override;
    void OnShutdown() override;

private:
    void RenderCameras();
    void DrawSkippedCameras(std::size_t count);
    void DrawOverlay();

    DrawableList m_drawables;
    RenderTexture m_screen;
    std::vector<Ref<Camera>> m_cameras;       ///< In the order in which they were enabled.
    std::vector<Ref<Camera>> m_frameCameras;  ///< Kept between frames for its memory only.
    std::vector<Ref<Camera>> m_skippedCameras;
    bool m_isDrawing;
    bool m_isScreenSkipped = true;
    bool m_isOverlayOwed = false;
    bool m_isScreenClearOwed = false;
};

}  // namespace Engine
