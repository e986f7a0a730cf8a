/*
 * Parses the command line, starts the engine with a window and runs the game, whose exit code
 * becomes that of the process. The runtime must exist before the options are applied, and they are
 * applied before the window opens, so a wrong scene name ends the program without showing one.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <iostream>

#include "app/GameOptions.h"
#include "engine/core/Files.h"
#include "engine/system/Application.h"
#include "engine/system/Window.h"

namespace {

int Play(const Marlo::GameOptions& options, const Engine::Path& extraAssets) {
    Engine::RuntimeOptions runtimeOptions = options.ForRuntime();
    runtimeOptions.isHeadless = false;
    if (!extraAssets.empty()) {
        // This replaces the whole list, so the default folder has to be named again, after the
        // extra one.
        runtimeOptions.assetFolders = {extraAssets, Engine::Files::DefaultAssetsFolder()};
    }

    Engine::Application::CatchQuitSignals();
    Engine::Runtime runtime(runtimeOptions);
    // Before anything reads a save, and before a window opens: one copy of the game for each data folder.
    Engine::Files::HoldDataFolder();
    options.Apply();
    Engine::Runtime::Service<Engine::Window>().Open("Marlo");
    options.LoadFirstScene();
    Engine::Application::Run();
    return Engine::Runtime::ExitCode();
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Marlo, a story-driven puzzle adventure.", "marlo");
    Marlo::GameOptions options;
    options.AddTo(parser);
    Engine::Path extraAssets;
    parser.add_option("--assets", extraAssets, "Assets to find before the shipped ones, as a test scene brings")
        ->type_name("DIR")
        ->check(CLI::ExistingDirectory);
    try {
        parser.parse(argc, argv);
        return Play(options, extraAssets);
    } catch (const CLI::ParseError& error) {
        // Must stand before the general handler, since a ParseError is also a std::exception. It
        // covers `--help` too, for which CLI11 prints the help and returns 0, and the errors that
        // Apply throws after parsing.
        return parser.exit(error);
    } catch (const std::exception& error) {
        std::cerr << "marlo: " << error.what() << '\n';
        return EXIT_FAILURE;
    }
}
