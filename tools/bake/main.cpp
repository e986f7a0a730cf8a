/*
 * Parses the command line and runs one of three jobs: a bake, a bake followed by a check, or the
 * painting of a single SVG to a PNG. The check bakes first and then starts the engine on the
 * folder the bake wrote to. Errors are gathered as lists of text, and Report turns a list into an
 * exit code.
 */
#include <fmt/format.h>
#include <unistd.h>

#include <CLI/CLI.hpp>
#include <iostream>

#include "bake/BakeCache.h"
#include "bake/StandardBakers.h"
#include "bake/picture/PictureBaker.h"
#include "engine/assets/ContentCheck.h"
#include "engine/core/Runtime.h"

namespace {

using namespace Bake;

int Report(const std::vector<std::string>& errors) {
    for (const std::string& error : errors) {
        fmt::print(stderr, "error: {}\n", error);
    }
    return errors.empty() ? EXIT_SUCCESS : EXIT_FAILURE;
}

int BakeContent(const BakeFolders& folders) {
    const Style style(folders.content);
    const BakeReport report = BakeAll(folders, StandardBakers(folders.content, style), std::cout);
    // Says nothing when no asset was baked or removed; the errors are reported either way.
    if (report.baked + report.removed > 0) {
        fmt::print("{} baked, {} up to date, {} removed\n", report.baked, report.upToDate, report.removed);
    }
    return Report(report.errors);
}

int BakeAndCheck(const BakeFolders& folders) {
    // A failed bake does not stop the check, so one run shows the errors of both. The result is
    // kept for the exit code.
    const int bakeResult = BakeContent(folders);
    // The check gets a data folder of its own, so that nothing it loads can touch the player's save.
    const Path dataFolder = std::filesystem::temp_directory_path() / fmt::format("marlo-check-{}", getpid());
    std::vector<std::string> problems;
    {
        // The runtime lives only inside this block, so that it is gone before its data folder is
        // deleted.
        const Engine::Runtime runtime({.dataFolder = dataFolder, .assetFolders = {folders.assets}});
        problems = Engine::ContentCheck::Run();
    }
    std::filesystem::remove_all(dataFolder);
    if (bakeResult != EXIT_SUCCESS || !problems.empty()) {
        Report(problems);
        return EXIT_FAILURE;
    }
    fmt::print("The content is sound.\n");
    return EXIT_SUCCESS;
}

int Preview(const Path& content, const Path& svg, const Path& png) {
    const Style style(content);
    // Caught here and not in main, so that the message can name the SVG.
    try {
        PictureBaker(style).Paint(svg).SavePng(png);
    } catch (const std::exception& error) {
        return Report({fmt::format("{}: {}", svg.string(), error.what())});
    }
    return EXIT_SUCCESS;
}

}  // namespace

int main(int argc, char** argv) {
    BakeFolders folders{MARLO_CONTENT_DIR, Engine::Files::DefaultAssetsFolder(), BakeCache::DefaultFolder()};
    CLI::App app("Turns the content sources into the assets that the game ships.", "marlo-bake");
    // Lets the folder options follow a subcommand too, as in "marlo-bake check --out dir".
    // Subcommands take over this setting when they are added, so it must come before them.
    app.fallthrough();
    app.add_option("--content", folders.content, "The sources")->capture_default_str();
    app.add_option("--out", folders.assets, "Where the assets go")->capture_default_str();
    app.add_option("--cache", folders.cache, "Where results are kept between builds")->capture_default_str();

    const CLI::App* check = app.add_subcommand("check", "Bakes, then loads every asset and tests the story's rules");

    Path svg;
    Path png;
    CLI::App* preview = app.add_subcommand("preview", "Paints a whole SVG, such as a sheet, as one picture");
    preview->add_option("svg", svg, "The source")->required();
    preview->add_option("png", png, "The picture to write")->required();
    // Returns from main by itself on a parse error or after --help.
    CLI11_PARSE(app, argc, argv);

    try {
        // A subcommand tests true when it was given on the command line. With neither, a plain
        // bake runs.
        if (*preview) {
            return Preview(folders.content, svg, png);
        }
        return *check ? BakeAndCheck(folders) : BakeContent(folders);
    } catch (const std::exception& error) {
        return Report({error.what()});
    }
}
