#pragma once

/// The main loop of a run.
namespace Engine::Application {

/// Makes SIGTERM and SIGINT ask for an orderly end. A second such signal ends the process at once.
void CatchQuitSignals();
/// Whether one of those signals has arrived, or `Runtime::RequestQuit` was called.
bool ShouldQuit();

/// Runs frames at the screen's target rate, sleeping in between, until `ShouldQuit` or the window
/// is closed. It passes the window's pause and focus on to the scene. The quit hooks run
/// afterwards, when the runtime is destroyed.
void Run();

}  // namespace Engine::Application
