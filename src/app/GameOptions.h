#pragma once

#include <string>
#include <vector>

#include "engine/core/Runtime.h"

namespace CLI {
class App;
}

namespace Marlo {

/// The command-line options of every program that runs the game.
class GameOptions {
public:
    /// Adds the options to a parser, which fills this object in.
    void AddTo(CLI::App& parser);

    /// The options of a headless run; a program with a window or a simulated clock adjusts them.
    const Engine::RuntimeOptions& ForRuntime() const { return m_runtime; }

    /// Applies each `--set`, and checks that the first scene exists. Needs the runtime.
    /// Throws a `CLI::ValidationError` for an unknown target.
    void Apply() const;
    /// Its objects appear in the next frame.
    void LoadFirstScene() const;

private:
    struct Setting {
        std::string Asset;
        std::string Field;
        std::string Value;
    };

    void ReadSize(const std::string& text);
    void ReadSettings(const std::vector<std::string>& texts);

    Engine::RuntimeOptions m_runtime;
    std::string m_scene = "_Main";
    std::vector<Setting> m_settings;
};

}  // namespace Marlo
