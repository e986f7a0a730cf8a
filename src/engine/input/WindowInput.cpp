/*
 * Turns the SDL events of a window into entries of the input queue. The constructor subscribes
 * OnEvent, which sorts events by type. Mouse and touch both end up as a finger action at a screen
 * point, through OnMouse and OnFinger, while keys go through a table and wheel, text and gyro
 * values are pushed directly. OnFinger keeps a table of slots, so that the device's ids become
 * small finger numbers.
 */
#include "engine/input/WindowInput.h"

#include <SDL.h>

#include <map>

#include "engine/input/Input.h"
#include "engine/system/Window.h"

namespace Engine {
namespace {

using FingerAction = FingerInput::Action;

void OnKey(const SDL_KeyboardEvent& event) {
    // Keys that are not in this table are dropped. The back button of Android counts as Escape,
    // and Enter on the keypad as Return.
    static const std::map<SDL_Keycode, KeyCode> KEYS{
        {SDLK_ESCAPE, KeyCode::Escape}, {SDLK_AC_BACK, KeyCode::Escape}, {SDLK_HOME, KeyCode::Home},
        {SDLK_END, KeyCode::End},       {SDLK_RETURN, KeyCode::Return},  {SDLK_KP_ENTER, KeyCode::Return},
        {SDLK_TAB, KeyCode::Tab},       {SDLK_SPACE, KeyCode::Space},    {SDLK_BACKSPACE, KeyCode::Backspace},
        {SDLK_DELETE, KeyCode::Delete}, {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RIGHT, KeyCode::RightArrow},
        {SDLK_UP, KeyCode::UpArrow},    {SDLK_DOWN, KeyCode::DownArrow}};
    // SDL repeats the down event while a key is held; letting only the first through gives one
    // press for each release.
    if (const auto found = KEYS.find(event.keysym.sym); found != KEYS.end() && event.repeat == 0) {
        Input::Push(KeyInput{found->second, event.type == SDL_KEYDOWN});
    }
}

}  // namespace

/// Keeps the first gyro open, if the device has one, so that it sends events.
struct WindowInput::Gyro {
    // The loop stops at the first gyro that opens. If opening one fails, sensor stays null and the
    // next device is tried.
    Gyro() : hasSubsystem(SDL_InitSubSystem(SDL_INIT_SENSOR) == 0) {
        for (int index = 0; hasSubsystem && !sensor && index < SDL_NumSensors(); ++index) {
            if (SDL_SensorGetDeviceType(index) == SDL_SENSOR_GYRO) {
                sensor = SDL_SensorOpen(index);
            }
        }
    }
    ~Gyro() {
        if (sensor) {
            SDL_SensorClose(sensor);
        }
        // SDL counts the starts of a subsystem, so only a start that succeeded may be matched by a
        // quit. The sensor has to be closed before it.
        if (hasSubsystem) {
            SDL_QuitSubSystem(SDL_INIT_SENSOR);
        }
    }

    bool hasSubsystem;
    SDL_Sensor* sensor = nullptr;
};

WindowInput::WindowInput(Window& window) : m_window(window), m_gyro(std::make_unique<Gyro>()) {
    window.OnEvent.Add({this, &WindowInput::OnEvent});
}

// Defined here because the unique_ptr can destroy Gyro only where the struct is complete.
WindowInput::~WindowInput() = default;

void WindowInput::OnEvent(const SDL_Event& event) {
    switch (event.type) {
        case SDL_MOUSEMOTION:
            OnMouse(FingerAction::Move, event.motion.which, Vec2(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            if (event.button.button == SDL_BUTTON_LEFT) {
                const FingerAction action = event.type == SDL_MOUSEBUTTONDOWN ? FingerAction::Down : FingerAction::Up;
                OnMouse(action, event.button.which, Vec2(event.button.x, event.button.y));
            }
            break;
        case SDL_MOUSEWHEEL:
            // The precise value keeps the fractions of a notch that smooth wheels and track pads
            // report.
            Input::Push(WheelInput{event.wheel.preciseY});
            break;
        case SDL_FINGERDOWN:
            OnFinger(FingerAction::Down, event);
            break;
        case SDL_FINGERMOTION:
            OnFinger(FingerAction::Move, event);
            break;
        case SDL_FINGERUP:
            OnFinger(FingerAction::Up, event);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            OnKey(event.key);
            break;
        case SDL_TEXTINPUT:
            Input::Push(TextInput{event.text.text});
            break;
        case SDL_SENSORUPDATE:
            Input::Push(GyroInput{{event.sensor.data[0], event.sensor.data[1], event.sensor.data[2]}});
            break;
        default:
            break;
    }
}

void WindowInput::OnMouse(FingerAction action, std::uint32_t device, Vec2 windowPoint) const {
    // A touch screen reports its first finger a second time, as a mouse.
    if (device != SDL_TOUCH_MOUSEID) {
        Input::Push(FingerInput{action, m_window.ToScreenPoint(windowPoint)});
    }
}

void WindowInput::OnFinger(FingerAction action, const SDL_Event& event) {
    const SDL_TouchFingerEvent& finger = event.tfinger;
    // Track pads and the mouse itself also send finger events.
    if (finger.touchId == SDL_MOUSE_TOUCHID || SDL_GetTouchDeviceType(finger.touchId) != SDL_TOUCH_DEVICE_DIRECT) {
        return;
    }
    auto slot = std::find(m_fingers.begin(), m_fingers.end(), finger.fingerId);
    if (slot == m_fingers.end()) {
        // A move or a lift without a slot belongs to a finger whose press was not taken in, so it
        // is dropped.
        if (action != FingerAction::Down) {
            return;
        }
        // The lowest free slot is used again before the table grows. With slots 7, empty, 9, a new
        // finger 12 gets slot 1; with 7, 8 it is appended as slot 2.
        slot = std::find(m_fingers.begin(), m_fingers.end(), std::nullopt);
        if (slot == m_fingers.end()) {
            slot = m_fingers.emplace(slot);
        }
    }
    *slot = action == FingerAction::Up ? std::nullopt : std::optional(finger.fingerId);
    // SDL gives touch positions as fractions of the window: (0.5, 0.25) in a window of 800 by 600
    // is the point (400, 150).
    const Vec2 position = m_window.ToScreenPoint(Vec2(finger.x, finger.y) * m_window.Size());
    // A lifted finger's slot is emptied but not erased, so its index still holds for this event
    // and the numbers of the other fingers do not shift.
    Input::Push(FingerInput{action, position, static_cast<int>(slot - m_fingers.begin())});
}

}  // namespace Engine
