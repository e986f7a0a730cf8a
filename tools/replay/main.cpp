/*
 * Reads the command line, turns the script into a list of named steps and plays them in order on
 * one Session. Plan parses all the lines before the Session exists, and adds steps of its own for
 * starting, for checking expected errors, for the monkey and for quitting. The first step that
 * throws ends the run: its name, the frame and, if possible, a screenshot are reported, and the
 * process exits with a failure. The frame meter's results are given only after a run that passed.
 */
#include <fmt/core.h>

#include <CLI/CLI.hpp>
#include <cstdlib>

#include "engine/system/Application.h"
#include "replay/Monkey.h"
#include "replay/Script.h"
#include "replay/Steps.h"

namespace {

using namespace Replay;

constexpr std::int64_t DEFAULT_MONKEY_FRAMES = 3000;
constexpr int MAX_FRAMES_PER_SECOND = 1000;

struct Options {
    SessionOptions session;
    Engine::Path script;
    // Its presence is what turns the monkey on, so 0 is a seed like any other.
    std::optional<std::uint32_t> monkeySeed;
    std::int64_t monkeyFrames = DEFAULT_MONKEY_FRAMES;
    bool isVerbose = false;
    bool isTimingFrames = false;
    Engine::Path slowFrames;
};

/// A step, and what to call it when it fails.
struct NamedStep {
    std::string name;
    Step play;
};

void AddOptions(CLI::App& parser, Options& options) {
    SessionOptions& session = options.session;
    parser.add_option("SCRIPT", options.script, "The steps to play; see docs/replay.md")->required();
    session.game.AddTo(parser);
    // This option has to exist by now, which is why AddTo comes first: get_option throws for a
    // name it does not know.
    parser.get_option("--data-dir")->description("Where saves are kept (default: a fresh folder, removed afterwards)");
    parser.add_option("--shots", session.shotsFolder, "Where pictures go (default: here)")->type_name("DIR");
    parser.add_option("--assets", session.extraAssets, "Assets to find before the shipped ones")
        ->check(CLI::ExistingDirectory);
    parser.add_option("--seed", session.seed, "Seeds the game's random source")->capture_default_str();
    parser.add_option("--fps", session.framesPerSecond, "Frames in a simulated second")
        ->check(CLI::Range(1, MAX_FRAMES_PER_SECOND))
        ->capture_default_str();
    CLI::Option* monkey = parser.add_option("--monkey", options.monkeySeed, "Go on with random input after the script")
                              ->type_name("SEED");
    parser.add_option("--frames", options.monkeyFrames, "How long the monkey plays")
        ->needs(monkey)
        ->capture_default_str();
    CLI::Option* timing =
        parser.add_flag("--time-frames", options.isTimingFrames,
                        "Draw every frame, and tell how many were fast and how much memory the game took");
    parser.add_option("--slow-frames", options.slowFrames, "Where to tell what was on the screen in each slow frame")
        ->type_name("FILE")
        ->needs(timing);
    parser
        .add_flag("--real-time", session.isRealTime,
                  "Play in a window on the real clock, as the game runs (SDL_VIDEODRIVER=offscreen needs no display)")
        ->excludes(timing);
    parser.add_flag("-v,--verbose", options.isVerbose, "Print each step, and the game's whole log");
}

/// `X.replay` brings the assets of a folder `X.assets` beside it, unless the command line names one.
void AddOwnAssets(Options& options) {
    // `door.replay` gives `door.assets` in the same folder. This has to run after parsing, since
    // it reads both the script's path and the --assets option.
    const Engine::Path folder = Engine::Path(options.script).replace_extension(".assets");
    if (options.session.extraAssets.empty() && std::filesystem::is_directory(folder)) {
        options.session.extraAssets = folder;
    }
}

std::vector<NamedStep> Plan(const Options& options) {
    std::vector<NamedStep> steps;
    const std::vector<ScriptLine> lines = ReadScript(options.script);
    // A script that begins by choosing its options needs no run before that one.
    const auto firstPlay = std::ranges::find_if(
        lines, [](const ScriptLine& line) { return line.words.size() < 2 || line.words[1] != "error"; });
    // Lines such as `expect error` and `allow error` were passed over, so a `restart` that follows
    // them still counts as the first play.
    const bool startsItself = firstPlay != lines.end() && firstPlay->words.front() == "restart";
    for (const ScriptLine& line : lines) {
        const std::string name = fmt::format("{}: {}", line.place, line.text);
        try {
            steps.push_back({name, ParseStep(Arguments(line.words))});
        } catch (const std::exception& error) {
            throw std::runtime_error(fmt::format("{}\n  {}", name, error.what()));
        }
    }
    if (!startsItself) {
        // There is one step for each line so far, so an index into the lines fits the steps too.
        // After two `expect error` lines the start goes in at index 2, and both texts are
        // registered before the game starts.
        steps.insert(steps.begin() + (firstPlay - lines.begin()),
                     {"starting", [](Session& session) { session.Start(); }});
    }
    // Comes before the monkey, so an error that only the monkey provokes cannot fulfil an
    // expectation.
    steps.push_back({"the end of the script", [](Session& session) { session.Errors().CheckNoneMissing(); }});
    if (const auto seed = options.monkeySeed) {
        const auto play = [seed, frames = options.monkeyFrames](Session& session) {
            Monkey(session, *seed).Play(frames);
        };
        steps.push_back({fmt::format("--monkey {}", *seed), play});
    }
    // std::function calls the member function on the Session it is handed.
    steps.push_back({"quitting", &Session::Quit});
    return steps;
}

void ReportFailure(const NamedStep& step, const std::exception& error, const Session& session) {
    fmt::print(stderr, "{}\n  failed in frame {}: {}\n", step.name, session.FrameCount(), error.what());
    // A second failure in here is only printed, so it cannot take the place of the first.
    try {
        fmt::print(stderr, "  screenshot: {}\n", session.SaveScreenshot("failure").string());
    } catch (const std::exception& problem) {
        fmt::print(stderr, "  no screenshot: {}\n", problem.what());
    }
}

int Play(const Options& options) {
    const std::vector<NamedStep> steps = Plan(options);
    Engine::Log::SetPrintedLevel(options.isVerbose ? Engine::LogLevel::Info : Engine::LogLevel::Warning);
    Engine::Application::CatchQuitSignals();
    // Declared before the Session, and so destroyed after it, because the Session's options may
    // hold a pointer to it.
    FrameMeter meter;
    SessionOptions sessionOptions = options.session;
    if (options.isTimingFrames) {
        sessionOptions.frameMeter = &meter;
    }
    if (!options.slowFrames.empty()) {
        // --slow-frames needs --time-frames, so the meter has been put into the session's options
        // whenever this runs.
        meter.KeepSlowFrames();
    }
    Session session(sessionOptions);
    for (const NamedStep& step : steps) {
        if (options.isVerbose) {
            fmt::print(stderr, "[{}] {}\n", session.FrameCount(), step.name);
        }
        try {
            step.play(session);
        } catch (const std::exception& error) {
            ReportFailure(step, error, session);
            // The remaining steps are left out, `quitting` among them.
            return EXIT_FAILURE;
        }
    }
    fmt::print("{}: passed in {} frames\n", options.script.string(), session.FrameCount());
    if (options.isTimingFrames) {
        fmt::print("{}", meter.Report());
    }
    if (!options.slowFrames.empty()) {
        meter.WriteSlowFrames(options.slowFrames);
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App parser("Plays the game from a script, without a window, on a simulated clock.", "marlo-replay");
    Options options;
    AddOptions(parser, options);
    try {
        parser.parse(argc, argv);
        AddOwnAssets(options);
        return Play(options);
    } catch (const CLI::ParseError& error) {
        // This handler has to stand before the one for std::exception, which is a base of
        // ParseError. A request for help arrives here too; exit prints the help and returns 0.
        return parser.exit(error);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}\n", error.what());
        return EXIT_FAILURE;
    }
}
