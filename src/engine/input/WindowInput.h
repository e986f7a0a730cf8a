#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Object.h"
#include "engine/input/InputEvent.h"

union SDL_Event;

namespace Engine {

class Window;

/// Feeds the input queue from a window's mouse, touch screen and keyboard, and from the device's gyro, for as
/// long as it lives.
class WindowInput : public Object {
public:
    explicit WindowInput(Window& window);
    ~WindowInput() override;

private:
    struct Gyro;

    void OnEvent(const SDL_Event& event);
    void OnMouse(FingerInput::Action action, std::uint32_t device, Vec2 windowPoint) const;
    void OnFinger(FingerInput::Action action, const SDL_Event& event);

    Window& m_window;
    std::vector<std::optional<std::int64_t>> m_fingers;  ///< The device's id of each finger that is down.
    std::unique_ptr<Gyro> m_gyro;
};

}  // namespace Engine
