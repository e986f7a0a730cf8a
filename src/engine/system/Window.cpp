/*
 * Opens the window, passes on SDL's events and copies the screen texture into the window. Present
 * does its work only when the texture's version differs from the one last shown or when a window
 * event has left a present owed. The versions in m_shownVersions tell ChangedSinceShown how much a
 * reused back buffer is missing, so that Present can limit itself to that part. FitScreen places
 * the picture for Present, Shown and ToScreenPoint alike, which keeps mouse positions in step with
 * what is seen. Shown needs an open window.
 */
#include "engine/system/Window.h"

#include <GLES3/gl3.h>
#include <SDL.h>

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/gl/GlContext.h"
#include "engine/render/gl/GpuTexture.h"
#include "engine/system/Screen.h"

namespace Engine {

void Window::Open(const std::string& title) {
    GlContext::OpenWindow(title, Screen::Width(), Screen::Height());
    m_isOpen = true;
    // Giving Screen its own values back applies what was chosen before there was a window.
    Screen::SetFullScreen(Screen::IsFullScreen());
    Screen::SetKeptAwake(Screen::IsKeptAwake());
}

void Window::PumpEvents() {
    SDL_Event event;
    while (m_isOpen && SDL_PollEvent(&event) != 0) {
        // The window system may have lost what the window showed, or changed its size: it is shown again.
        m_isPresentOwed = m_isPresentOwed || event.type == SDL_WINDOWEVENT;
        RunLogged(nullptr, [&] { OnEvent.Invoke(event); });
    }
}

void Window::Present() {
    GpuTexture& screen = RenderPipeline::Get().ScreenTexture().Gpu();
    const std::uint64_t version = screen.Version();
    if (!m_isOpen || (version == m_shownVersions.front() && !m_isPresentOwed)) {
        return;
    }
    // Has to be asked before the lines below shift the versions and clear m_isPresentOwed, since
    // it reads both.
    const std::optional<PixelRect> changed = ChangedSinceShown();
    // Makes room at the front: showing version 9 turns {7, 5, 4, 2} into {9, 7, 5, 4}. The copy
    // runs backwards because the ranges overlap.
    std::copy_backward(m_shownVersions.begin(), m_shownVersions.end() - 1, m_shownVersions.end());
    m_shownVersions.front() = version;
    m_isPresentOwed = false;
    IVec2 size(0);
    // In pixels, which can outnumber the window points that Size gives on a high-density display.
    SDL_GL_GetDrawableSize(GlContext::NativeWindow(), &size.x, &size.y);
    const PixelRect area = FitScreen(Screen::Size(), size);

    screen.BindToRead();
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, 0);
    // Scissoring left on by earlier drawing would cut both the clear and the blit, and a colour
    // mask would hold back the clear.
    glDisable(GL_SCISSOR_TEST);
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    // The bars need clearing only when everything is redrawn; a partial redraw finds them already
    // in the buffer.
    if (!changed && area != PixelRect{0, 0, size.x, size.y}) {
        glClearColor(0, 0, 0, 1);
        glClear(GL_COLOR_BUFFER_BIT);
    }
    if (changed) {
        // The whole screen is still what is blitted, so that each pixel of the window comes out as it would, but
        // only within where the change lands, a pixel wider for the scaling's filter.
        const Vec2 scale = Vec2(area.Width, area.Height) / Screen::Size();
        // Rounds outwards. With a scale of 1.5, a change at X 10 of width 5 covers 15 to 22.5, so
        // low is 14 and high is 24.
        const IVec2 low = IVec2(glm::floor(Vec2(changed->X, changed->Y) * scale)) - 1;
        const IVec2 high =
            IVec2(glm::ceil(Vec2(changed->X + changed->Width, changed->Y + changed->Height) * scale)) + 1;
        // Clipping to the area keeps the extra pixel off the bars.
        const PixelRect reach =
            PixelRect{area.X + low.x, area.Y + low.y, high.x - low.x, high.y - low.y}.Intersection(area);
        glEnable(GL_SCISSOR_TEST);
        glScissor(reach.X, reach.Y, reach.Width, reach.Height);
        m_presentedPixels += changed->PixelCount();
    } else {
        m_presentedPixels += screen.Area().PixelCount();
    }
    // At equal widths nothing is scaled, and nearest copies the pixels as they are; otherwise
    // linear smooths them.
    glBlitFramebuffer(0, 0, Screen::Width(), Screen::Height(), area.X, area.Y, area.X + area.Width,
                      area.Y + area.Height, GL_COLOR_BUFFER_BIT,
                      area.Width == Screen::Width() ? GL_NEAREST : GL_LINEAR);
    glDisable(GL_SCISSOR_TEST);
    SDL_GL_SwapWindow(GlContext::NativeWindow());
}

std::optional<PixelRect> Window::ChangedSinceShown() const {
    const int age = GlContext::ShownFrameAge();
    // An age of 1 means the buffer holds the frame shown last, whose version is at index 0. An age
    // of 0 or less says nothing of its contents, and one above KEPT_FRAMES has no version left to
    // compare with.
    if (m_isPresentOwed || age <= 0 || static_cast<std::size_t>(age) > KEPT_FRAMES) {
        return std::nullopt;
    }
    const std::optional<PixelRects> changed =
        RenderPipeline::Get().ScreenTexture().Gpu().ChangedSince(m_shownVersions[age - 1]);
    // Scattered changes merge into one rectangle, because the scissor takes just one. An unknown
    // or empty change falls back to drawing everything.
    return changed && !changed->IsEmpty() ? std::optional(changed->Bounds()) : std::nullopt;
}

Picture Window::Shown() const {
    IVec2 size(0);
    SDL_GL_GetDrawableSize(GlContext::NativeWindow(), &size.x, &size.y);
    const PixelRect area = FitScreen(Screen::Size(), size);
    Picture picture(area.Width, area.Height);
    GpuTexture::BeforeWork();
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    // Rows arrive from the bottom up. At four bytes a pixel they also meet GL's default row
    // alignment, so no padding slips in between.
    glReadPixels(area.X, area.Y, area.Width, area.Height, GL_RGBA, GL_UNSIGNED_BYTE, picture.Pixels.data());
    return picture;
}

Vec2 Window::ToScreenPoint(Vec2 windowPoint) const {
    const PixelRect area = FitScreen(Screen::Size(), Size());
    // A mouse event names a whole point, whose middle is meant.
    const Vec2 fromBottomLeft(windowPoint.x + 0.5f, Size().y - windowPoint.y - 0.5f);
    return (fromBottomLeft - Vec2(area.X, area.Y)) / Vec2(area.Width, area.Height) * Screen::Size();
}

Vec2 Window::Size() const {
    IVec2 size = Screen::Size();
    if (m_isOpen) {
        SDL_GetWindowSize(GlContext::NativeWindow(), &size.x, &size.y);
    }
    return size;
}

// The tighter direction sets the scale: a 200 by 100 screen in a 400 by 300 window has room for 2
// and 3 times its size, so it becomes 400 by 200 at (0, 50). The minimum of 1 keeps ToScreenPoint
// from dividing by zero in a tiny window.
PixelRect Window::FitScreen(Vec2 screenSize, Vec2 windowSize) {
    const Vec2 room = windowSize / screenSize;
    const IVec2 size = glm::max(glm::round(screenSize * std::min(room.x, room.y)), 1.0f);
    const IVec2 corner = (IVec2(windowSize) - size) / 2;
    return {corner.x, corner.y, size.x, size.y};
}

}  // namespace Engine
