#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "engine/core/Callback.h"
#include "engine/core/Math.h"
#include "engine/render/Picture.h"

union SDL_Event;

namespace Engine {

/// The program's window, which shows the screen as large as fits, with black bars.
/// A service of the runtime; tests and headless tools never open it.
class Window {
public:
    /// Opens the window at the screen's size.
    /// Throws, with one clear line, when there is no display or no OpenGL ES 3.
    void Open(const std::string& title);
    bool IsOpen() const { return m_isOpen; }

    /// Raised by PumpEvents for each event of the window and the devices.
    Event<const SDL_Event&> OnEvent;
    /// Takes the events that have arrived. The main loop calls this before each frame.
    void PumpEvents();
    /// Shows the latest frame, unless the window shows it already. Where the window keeps what it showed, only the
    /// part of the screen that changed since is drawn into it.
    void Present();
    /// The screen pixels that showing frames has drawn into the window so far.
    std::int64_t PresentedPixels() const { return m_presentedPixels; }
    /// What the window's drawing buffer holds where it shows the screen. Only a window that keeps its picture from one
    /// frame to the next still holds the frame that it showed last.
    Picture Shown() const;

    /// From a mouse event's position (window points from the top left) to screen pixels (from the
    /// bottom left). A point on the bars lands outside the screen.
    Vec2 ToScreenPoint(Vec2 windowPoint) const;
    /// In window points; a touch event's position is a share of this.
    Vec2 Size() const;

    /// The largest centred area of a window that has the screen's proportions.
    static PixelRect FitScreen(Vec2 screenSize, Vec2 windowSize);

private:
    /// How many shown frames back the window's buffers are followed.
    static constexpr std::size_t KEPT_FRAMES = 4;

    /// Where the window needs drawing for the screen to show whole: none for everywhere.
    std::optional<PixelRect> ChangedSinceShown() const;

    bool m_isOpen = false;
    /// The screen texture's version each time it was shown, the latest first.
    std::array<std::uint64_t, KEPT_FRAMES> m_shownVersions{};
    bool m_isPresentOwed = true;
    std::int64_t m_presentedPixels = 0;
};

}  // namespace Engine
