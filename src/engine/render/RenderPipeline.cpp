/*
 * Draws the active cameras in depth order during the Render phase and the overlay at the end of
 * the frame, or, while drawing is off, notes what was left out. RenderCameras sets down what a
 * frame owes: the skipped cameras, the skipped screen, the overlay and the black clear. CatchUp
 * pays those debts when a texture's pixels are wanted. A debt is struck off before the drawing
 * that settles it, because that drawing can ask to catch up again.
 */
#include "engine/render/RenderPipeline.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/gl/GpuTexture.h"

namespace Engine {
namespace {

/// A stable sort by insertion, which unlike the library's does not allocate.
void SortByDepth(const std::vector<Ref<Camera>>& cameras, std::vector<Ref<Camera>>& sorted) {
    sorted.clear();
    for (const Ref<Camera>& camera : cameras) {
        const auto depthOf = [](const Ref<Camera>& other) { return other->Depth; };
        // Inserting after equal depths keeps the order of enabling: depths 1, 0, 1 become 0, first
        // 1, second 1.
        sorted.insert(std::ranges::upper_bound(sorted, camera->Depth, {}, depthOf), camera);
    }
}

/// What such a camera draws stays in its texture, so no frame of it can be left out.
bool Accumulates(const Camera& camera) { return camera.TargetTexture && camera.Clear == ClearFlags::Nothing; }

}  // namespace

RenderPipeline::RenderPipeline()
    : m_screen(Runtime::Options().screenSize.x, Runtime::Options().screenSize.y),
      m_isDrawing(!Runtime::Options().isHeadless) {}

void RenderPipeline::AddCamera(Camera& camera) { m_cameras.emplace_back(&camera); }

void RenderPipeline::RemoveCamera(Camera& camera) { std::erase(m_cameras, &camera); }

void RenderPipeline::OnShutdown() { GpuTexture::ForgetLetGo(); }

std::vector<Camera*> RenderPipeline::Cameras() const {
    std::vector<Ref<Camera>> sorted;
    SortByDepth(m_cameras, sorted);
    return {sorted.begin(), sorted.end()};
}

void RenderPipeline::CatchUp(const Texture& texture) {
    PixelsWanted.Invoke();
    if (&texture == &m_screen) {
        if (std::exchange(m_isScreenSkipped, false)) {
            // Clear calls CatchUp for the screen again. With the flag already down, that inner
            // call finds nothing to draw and the recursion ends.
            m_screen.Clear(Color::Black());
            DrawSkippedCameras(m_skippedCameras.size());
            DrawOverlay();
        } else if (m_isOverlayOwed) {
            DrawOverlay();
        }
        return;
    }
    const auto last = std::find_if(m_skippedCameras.rbegin(), m_skippedCameras.rend(), [&](const Camera* camera) {
        return camera != nullptr && camera->TargetTexture.get() == &texture;
    });
    // The distance is the camera's index plus one, or 0 when none draws into the texture. If the
    // second of three skipped cameras does, the count is 2: the one before it runs too, as its
    // picture may be an input.
    DrawSkippedCameras(m_skippedCameras.rend() - last);
}

void RenderPipeline::OnPhase(Phase phase) {
    if (phase == Phase::Render) {
        GpuTexture::AgeLetGo();
        RenderCameras();
    } else if (phase == Phase::EndOfFrame && m_isOverlayOwed) {
        // A read of the screen since the Render phase has already drawn the overlay, and then the
        // flag is down.
        DrawOverlay();
    }
}

void RenderPipeline::RenderCameras() {
    m_skippedCameras.clear();
    m_isScreenSkipped = !m_isDrawing;
    m_isOverlayOwed = false;
    m_isScreenClearOwed = m_isDrawing;
    SortByDepth(m_cameras, m_frameCameras);
    for (const Ref<Camera>& camera : m_frameCameras) {
        if (!camera || !camera->IsActiveAndEnabled()) {
            continue;
        }
        RunLogged(camera, [&] {
            if (m_isDrawing || Accumulates(*camera)) {
                camera->Render();
            } else {
                m_skippedCameras.push_back(camera);
                // Listeners are called in a skipped frame too, though the camera has drawn nothing
                // yet.
                camera->OnPostRender.Invoke();
            }
        });
    }
    if (std::exchange(m_isScreenClearOwed, false)) {
        m_screen.Clear(Color::Black());
    }
    m_isScreenSkipped = !m_isDrawing;
    // Raised only after the clear above, which catches up the screen and would otherwise draw the
    // overlay too early.
    m_isOverlayOwed = m_isDrawing;
}

bool RenderPipeline::TakeScreenClear(const PixelRect& viewport) {
    // Only the frame's first pass onto the screen gets past this; a later one must keep what is
    // there.
    if (!std::exchange(m_isScreenClearOwed, false)) {
        return false;
    }
    if (viewport.Contains(m_screen.Area())) {
        return true;
    }
    m_screen.Clear(Color::Black());
    return false;
}

void RenderPipeline::DrawSkippedCameras(std::size_t count) {
    if (count == 0) {
        return;
    }
    // Drawing blits, which asks to catch up: it must find nothing owed meanwhile.
    const std::vector<Ref<Camera>> skipped = std::exchange(m_skippedCameras, {});
    std::vector<Ref<Camera>> stillSkipped;
    for (std::size_t index = 0; index < skipped.size(); ++index) {
        Camera* camera = skipped[index];
        if (camera == nullptr) {
            continue;
        }
        // Cameras of the screen wait while the whole screen is still skipped, even when they come
        // before the one that is wanted.
        if (index < count && (camera->TargetTexture || !m_isScreenSkipped)) {
            RunLogged(camera, [&] { camera->Draw(); });
        } else {
            stillSkipped.emplace_back(camera);
        }
    }
    m_skippedCameras = std::move(stillSkipped);
}

void RenderPipeline::DrawOverlay() {
    m_isOverlayOwed = false;
    DrawContext context(m_screen);
    m_drawables.Draw(context);
}

}  // namespace Engine
