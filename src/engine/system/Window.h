#pragma once

#include <cstdint>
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
    /// Shows the latest frame, unless the window shows it already.
    void Present();

    /// From a mouse event's position (window points from the top left) to screen pixels (from the
    /// bottom left). A point on the bars lands outside the screen.
    Vec2 ToScreenPoint(Vec2 windowPoint) const;
    /// In window points; a touch event's position is a share of this.
    Vec2 Size() const;

    /// The largest centred area of a window that has the screen's proportions.
    static PixelRect FitScreen(Vec2 screenSize, Vec2 windowSize);

private:
    bool m_isOpen = false;
    std::uint64_t m_presentedVersion = 0;  ///< The screen texture's version when it was last shown.
    bool m_isPresentOwed = true;
};

}  // namespace Engine
