/*
 * Runs the main loop: each step pumps window events, runs one frame, presents it if drawing is on,
 * and sleeps until the next is due. Events reach the lifecycle object, which turns them into
 * pause, focus and quit calls. A quit signal only sets a flag, which Run polls between steps, so a
 * frame that has begun is completed.
 */
#include "engine/system/Application.h"

#include <SDL.h>

#include <atomic>
#include <chrono>
#include <csignal>
#include <thread>

#include "engine/core/Runtime.h"
#include "engine/input/WindowInput.h"
#include "engine/scene/Scenes.h"
#include "engine/system/Screen.h"
#include "engine/system/Window.h"

namespace Engine::Application {
namespace {

using Clock = std::chrono::steady_clock;

std::atomic<bool> g_isSignalled = false;

void OnQuitSignal(int signal) {
    g_isSignalled = true;
    // Only the signal that arrived returns to its default action.
    std::signal(signal, SIG_DFL);
}

/// Turns the window's events into the game's pause, focus and quit.
class Lifecycle : public Object {
public:
    void OnEvent(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT:
                Runtime::RequestQuit();
                break;
            case SDL_APP_WILLENTERBACKGROUND:
                SetPaused(true);
                break;
            case SDL_APP_DIDENTERFOREGROUND:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT:
                OnWindowEvent(event.window.event);
                break;
            default:
                break;
        }
    }

private:
    void OnWindowEvent(int kind) {
        switch (kind) {
            case SDL_WINDOWEVENT_MINIMIZED:
                SetPaused(true);
                break;
            case SDL_WINDOWEVENT_RESTORED:
            case SDL_WINDOWEVENT_MAXIMIZED:
                SetPaused(false);
                break;
            case SDL_WINDOWEVENT_FOCUS_GAINED:
                SetPaused(false);
                Scenes::NotifyFocus(true);
                break;
            case SDL_WINDOWEVENT_FOCUS_LOST:
                Scenes::NotifyFocus(false);
                break;
            default:
                break;
        }
    }

    /// Frames go on while paused, so that pictures keep step with the sound; only drawing stops.
    void SetPaused(bool isPaused) {
        // Several events can report one change, such as a restore followed by a focus gain; the
        // exchange lets only the first through, so the game gets one notice.
        if (std::exchange(m_isPaused, isPaused) != isPaused) {
            Screen::SetDrawing(!isPaused);
            Scenes::NotifyPause(isPaused);
        }
    }

    bool m_isPaused = false;
};

}  // namespace

void CatchQuitSignals() {
    // Cleared before the handlers are installed; the other way round, a signal arriving in between
    // would be lost.
    g_isSignalled = false;
    std::signal(SIGTERM, OnQuitSignal);
    std::signal(SIGINT, OnQuitSignal);
}

bool ShouldQuit() { return g_isSignalled || Runtime::IsQuitRequested(); }

struct Loop::Parts {
    explicit Parts(Window& window) : input(window) { window.OnEvent.Add({&lifecycle, &Lifecycle::OnEvent}); }

    Lifecycle lifecycle;
    const WindowInput input;
};

Loop::Loop() : m_window(Runtime::Service<Window>()), m_parts(std::make_unique<Parts>(m_window)) {}

// Defined here because deleting the unique_ptr's target needs the complete Parts.
Loop::~Loop() = default;  // The window's callback to the lifecycle is weak.

void Loop::Step() {
    // Pumped first, so the frame already sees this step's events.
    m_window.PumpEvents();
    Runtime::Current().Frame();
    if (Screen::IsDrawing()) {
        m_window.Present();
    }
    // A late frame is not made up for by hurrying the next ones.
    const auto period = Clock::duration(std::chrono::seconds(1)) / Screen::TargetFrameRate();
    // At 50 frames a second, a start at 100 ms makes the next due at 120. If it is already 150,
    // the sleep is skipped and later frames count from 150. The rate must not be 0.
    m_frameStart = std::max(m_frameStart.value_or(Clock::now()) + period, Clock::now());
    std::this_thread::sleep_until(*m_frameStart);
}

void Run() {
    Loop loop;
    while (!ShouldQuit()) {
        loop.Step();
    }
}

}  // namespace Engine::Application
