#pragma once

#include <chrono>
#include <memory>
#include <optional>

namespace Engine {
class Window;
}

/// The main loop of a run.
namespace Engine::Application {

/// Makes SIGTERM and SIGINT ask for an orderly end. A second such signal ends the process at once.
void CatchQuitSignals();
/// Whether one of those signals has arrived, or `Runtime::RequestQuit` was called.
bool ShouldQuit();

/// Frames in the window at the screen's target rate: the window's events, the frame, the picture shown when it has
/// changed, and a sleep until the next frame is due. It passes the window's pause and focus on to the scene.
class Loop {
public:
    Loop();
    Loop(const Loop&) = delete;
    Loop& operator=(const Loop&) = delete;
    ~Loop();

    void Step();

private:
    struct Parts;

    Window& m_window;
    std::unique_ptr<Parts> m_parts;
    std::optional<std::chrono::steady_clock::time_point> m_frameStart;
};

/// Runs frames at the screen's target rate, sleeping in between, until `ShouldQuit` or the window
/// is closed. It passes the window's pause and focus on to the scene. The quit hooks run
/// afterwards, when the runtime is destroyed.
void Run();

}  // namespace Engine::Application
