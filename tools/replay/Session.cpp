/*
 * Owns one run of the game at a time and drives its frames. The constructor settles the runtime
 * options and the data folder, which stay the same for all runs. Start ends the old run, builds
 * the runtime, adds the meters, applies the game options and loads the first scene, in that order.
 * All running of frames goes through RunFrames, which checks for unannounced errors after each
 * one.
 */
#include "replay/Session.h"

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/system/Application.h"
#include "engine/system/Screen.h"
#include "engine/system/Window.h"
#include "replay/ActionTally.h"
#include "replay/CpuMeter.h"
#include "replay/SoundMeter.h"

namespace Replay {
namespace {

using namespace Engine;

Path MakeTemporaryFolder() {
    std::string name = std::filesystem::temp_directory_path() / "marlo-replay-XXXXXX";
    // mkdtemp replaces the X's in `name` itself, so `name` is the real folder afterwards.
    if (!mkdtemp(name.data())) {
        throw std::system_error(errno, std::generic_category(), "cannot make a data folder");
    }
    return name;
}

Marlo::GameOptions ParseGameOptions(const std::vector<std::string>& words) {
    // Starts from the defaults, so an option that is not among the words does not carry over from
    // the run before.
    Marlo::GameOptions options;
    CLI::App parser;
    options.AddTo(parser);
    // CLI11 takes the words of a vector from its back, so they are handed over in reverse.
    parser.parse(std::vector(words.rbegin(), words.rend()));
    return options;
}

}  // namespace

Session::Session(SessionOptions options)
    : m_options(std::move(options)), m_runtimeOptions(m_options.game.ForRuntime()) {
    if (m_options.isRealTime) {
        m_runtimeOptions.isHeadless = false;
    } else {
        // At 30 frames per second each frame advances the clock by 1/30 of a second, however long
        // it takes to compute.
        m_runtimeOptions.fixedStep = 1.0 / m_options.framesPerSecond;
    }
    m_runtimeOptions.seed = m_options.seed;
    if (!m_options.extraAssets.empty()) {
        m_runtimeOptions.assetFolders = {m_options.extraAssets, Files::DefaultAssetsFolder()};
    }
    if (m_runtimeOptions.dataFolder.empty()) {
        m_runtimeOptions.dataFolder = m_temporaryFolder = MakeTemporaryFolder();
    }
}

Session::~Session() {
    // The run must end before its data folder is removed.
    m_runtime.reset();
    if (!m_temporaryFolder.empty()) {
        std::error_code ignored;
        // With an error code a failed removal does not throw, which a destructor must not do.
        std::filesystem::remove_all(m_temporaryFolder, ignored);
    }
}

void Session::Start(const std::optional<std::vector<std::string>>& gameOptions) {
    if (gameOptions) {
        // Parsed before Quit, so words that do not parse throw while the old run is still there.
        m_options.game = ParseGameOptions(*gameOptions);
    }
    Quit();
    m_runtime.emplace(m_runtimeOptions);
    Runtime::Service<SoundMeter>();
    Runtime::Service<ActionTally>();
    Runtime::Service<CpuMeter>();
    m_options.game.Apply();
    if (m_options.isRealTime) {
        Runtime::Service<Window>().Open("Marlo");
        m_loop.emplace();
    }
    m_options.game.LoadFirstScene();
    RunFrames();
}

void Session::Quit() {
    m_loop.reset();
    m_runtime.reset();
    // Comes last, so that errors logged while the run ends are noticed too.
    m_errors.CheckNoSurprise();
}

void Session::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) {
        // A script goes on after the game's own wish to quit, so that it can check it. A signal ends the script.
        if (Application::ShouldQuit() && !Runtime::IsQuitRequested()) {
            throw std::runtime_error("interrupted");
        }
        // A frame meter takes precedence over the real-time loop.
        if (m_options.frameMeter) {
            m_options.frameMeter->Time([this] { m_runtime->Frame(); });
        } else if (m_loop) {
            m_loop->Step();
        } else {
            m_runtime->Frame();
        }
        // Counted before the check, so a frame whose error throws is included.
        ++m_frameCount;
        m_errors.CheckNoSurprise();
    }
}

bool Session::RunUntil(const std::function<bool()>& condition, float timeout) {
    // The condition is tested before the first frame and again after the last. A timeout of 2
    // seconds at 30 frames per second allows 60 frames and 61 tests, and a timeout of 0 still
    // tests once.
    for (int framesLeft = FramesIn(timeout); !condition(); --framesLeft) {
        if (framesLeft <= 0) {
            return false;
        }
        RunFrames();
    }
    return true;
}

int Session::FramesIn(float seconds) const {
    const int rate = m_loop ? Screen::TargetFrameRate() : m_options.framesPerSecond;
    // Rounds to the nearest frame: at 30 per second, 0.1 seconds are 3 frames and 0.01 seconds are
    // none.
    return static_cast<int>(std::lround(seconds * static_cast<float>(rate)));
}

Path Session::SaveScreenshot(const std::string& name) const {
    const Path file = m_options.shotsFolder / (name + ".png");
    Screen::Capture().SavePng(file);
    return file;
}

}  // namespace Replay
