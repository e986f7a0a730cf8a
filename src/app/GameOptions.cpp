/*
 * Turns command-line arguments into runtime options, a first scene and a list of settings
 * overrides. Parsing only stores values and checks what can be judged without the engine; Apply,
 * called once the runtime exists, hands over the overrides and checks the scene. Both stages
 * report a bad value as a CLI::ValidationError, so one handler serves them. AddTo binds the parser
 * to this object's own fields and methods, so the object must stay alive and in place until
 * parsing is done.
 */
#include "app/GameOptions.h"

#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <sstream>

#include "engine/assets/Resources.h"
#include "engine/core/Files.h"
#include "engine/scene/Scenes.h"

namespace Marlo {
namespace {

constexpr int SMALLEST_SIDE = 64;
constexpr int LARGEST_SIDE = 8192;

/// A folder that the game can write in, made when it is missing.
std::string CheckDataFolder(const std::string& text) {
    if (text.empty()) {
        return "expected a folder, not an empty name";
    }
    // CLI11 takes an empty string from a check as a pass, so a missing result becomes one; any
    // other text is the error it shows.
    return Engine::Files::CheckWritableFolder(text).value_or(std::string());
}

}  // namespace

void GameOptions::AddTo(CLI::App& parser) {
    parser.add_option("--data-dir", m_runtime.dataFolder, "Where saves are kept (default: the user's data folder)")
        ->type_name("DIR")
        ->check(CheckDataFolder, "DIR");
    parser
        .add_option_function<std::string>(
            "--size", [this](const std::string& text) { ReadSize(text); }, "The screen's size in pixels")
        ->type_name("WxH")
        ->default_str(fmt::format("{}x{}", m_runtime.screenSize.x, m_runtime.screenSize.y));
    parser.add_flag("--fullscreen", m_runtime.isFullScreen, "Fill the display");
    parser.add_option("--scene", m_scene, "The first scene")->type_name("NAME")->capture_default_str();
    // A vector option would otherwise also take the plain arguments that follow it. With extra
    // arguments off, each `--set` takes one value, and repeats are gathered into the vector.
    parser
        .add_option_function<std::vector<std::string>>(
            "--set", [this](const std::vector<std::string>& texts) { ReadSettings(texts); },
            "Override one settings field for this run; may be repeated")
        ->type_name("ASSET.FIELD=VALUE")
        ->allow_extra_args(false);
}

void GameOptions::Apply() const {
    for (const Setting& setting : m_settings) {
        try {
            Engine::Resources::Override(setting.Asset, setting.Field, setting.Value);
        } catch (const Engine::ContentError& error) {
            throw CLI::ValidationError("--set", error.what());
        }
    }
    if (!Engine::Scenes::Exists(m_scene)) {
        throw CLI::ValidationError("--scene", fmt::format("there is no scene \"{}\"", m_scene));
    }
}

void GameOptions::LoadFirstScene() const { Engine::Scenes::Load(m_scene); }

void GameOptions::ReadSize(const std::string& text) {
    std::istringstream parts(text);
    Engine::IVec2 size(0);
    char separator = 0;
    parts >> size.x >> separator >> size.y;
    // The last read must run into the end of the text: "640x480" passes, while "640x480p" leaves a
    // letter over and "640x" has no second number. Clamping leaves the size unchanged only if both
    // sides are in range.
    if (!parts || !parts.eof() || separator != 'x' || glm::clamp(size, SMALLEST_SIDE, LARGEST_SIDE) != size) {
        throw CLI::ValidationError("--size",
                                   fmt::format("expected WxH, each from {} to {}", SMALLEST_SIDE, LARGEST_SIDE));
    }
    m_runtime.screenSize = size;
}

void GameOptions::ReadSettings(const std::vector<std::string>& texts) {
    for (const std::string& text : texts) {
        const std::size_t dot = text.find('.');
        const std::size_t equals = text.find('=');
        // Only the first dot and the first equals sign split the text, so a value may hold both:
        // "Door.speed=1.5" gives "Door", "speed" and "1.5". A missing dot is npos, which is above
        // any position, so "Door=1" is refused by the same test.
        if (equals == std::string::npos || dot > equals) {
            throw CLI::ValidationError("--set", fmt::format("expected ASSET.FIELD=VALUE, not \"{}\"", text));
        }
        m_settings.push_back({text.substr(0, dot), text.substr(dot + 1, equals - dot - 1), text.substr(equals + 1)});
    }
}

}  // namespace Marlo
