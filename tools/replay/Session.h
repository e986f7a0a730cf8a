#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/GameOptions.h"
#include "engine/system/Application.h"
#include "replay/ErrorWatch.h"
#include "replay/FrameMeter.h"

namespace Replay {

struct SessionOptions {
    Marlo::GameOptions game;
    Engine::Path shotsFolder = ".";
    Engine::Path extraAssets;  ///< Searched before the shipped assets; may be empty.
    std::uint32_t seed = 1;
    int framesPerSecond = 30;
    FrameMeter* frameMeter = nullptr;  ///< Draws and times every frame; null: frames are drawn only for a picture.
    /// In a window on the real clock, drawing and showing frames as the game does, at its rate.
    bool isRealTime = false;
};

/// The game, headless on a simulated clock, where frames are drawn only for a picture; or as the game runs.
class Session {
public:
    /// Without a data folder in the options it uses a fresh one, which it removes at the end.
    explicit Session(SessionOptions options);
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;
    ~Session();

    /// Quits the run, if there is one, and starts another on the same data folder. `gameOptions` are given as on
    /// the command line, and replace the first scene and the settings of the runs before.
    void Start(const std::optional<std::vector<std::string>>& gameOptions = std::nullopt);
    /// Runs the quit hooks and ends the run.
    void Quit();

    // All of these throw as soon as a frame logs an error that was not announced.
    void RunFrames(int count = 1);
    void RunFor(float seconds) { RunFrames(FramesIn(seconds)); }
    /// False when the condition does not come to hold within that much simulated time.
    bool RunUntil(const std::function<bool()>& condition, float timeout);

    int FramesIn(float seconds) const;
    /// Over all runs.
    std::int64_t FrameCount() const { return m_frameCount; }
    ErrorWatch& Errors() { return m_errors; }
    /// Gives the file that was written.
    Engine::Path SaveScreenshot(const std::string& name) const;

private:
    SessionOptions m_options;
    Engine::RuntimeOptions m_runtimeOptions;
    Engine::Path m_temporaryFolder;
    ErrorWatch m_errors;
    std::optional<Engine::Runtime> m_runtime;
    std::optional<Engine::Application::Loop> m_loop;
    std::int64_t m_frameCount = 0;
};

}  // namespace Replay
