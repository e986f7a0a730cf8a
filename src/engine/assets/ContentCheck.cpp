/*
 * Loads the shipped files whose endings it knows, then runs the registered rules, and gathers what
 * went wrong as lines of text. Problems come in by three ways: an exception caught around a step,
 * an error logged while files load, and a rule's own `Report`. The log is heard only during the
 * loading, so a rule has to report or throw.
 */
#include "engine/assets/ContentCheck.h"

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/scene/Scenes.h"

namespace Engine {
namespace {

std::vector<ContentCheck::Rule>& Rules() {
    static std::vector<ContentCheck::Rule> rules;
    return rules;
}

void LoadFile(const std::string& file) {
    // "Scenes/Home.scene.json" splits at the first dot after its last slash and is built as
    // "Home". A `.json` next to a `.png` of the same path is not loaded as an asset by itself.
    const std::size_t dot = std::min(file.find('.', file.rfind('/') + 1), file.size());
    const std::string path = file.substr(0, dot);
    const std::string ending = file.substr(dot);
    if (ending == ".scene.json") {
        Scenes::Build(path.substr(path.find('/') + 1));
    } else if (ending == ".json" && !Resources::FindFile(path + ".png")) {
        Resources::Load<Asset>(path);
    }
    for (const AssetLoader& loader : Resources::Loaders()) {
        if (loader.ending == ending) {
            Resources::Load(path, loader.type);
        }
    }
}

}  // namespace

std::vector<std::string> ContentCheck::Run() {
    ContentCheck check;
    check.LoadEveryFile();
    for (const Rule& rule : Rules()) {
        // Each rule has a `Try` of its own: one that throws adds a line, and the next still runs.
        check.Try([&] { rule(check); });
    }
    return check.m_problems;
}

bool ContentCheck::AddRule(Rule rule) {
    Rules().push_back(std::move(rule));
    return true;
}

void ContentCheck::Report(std::string_view file, std::string_view problem) {
    m_problems.push_back(fmt::format("{}: {}", file, problem));
}

void ContentCheck::OnLog(LogLevel level, std::string_view message) {
    if (level >= LogLevel::Error && std::ranges::count(m_problems, message) == 0) {
        m_problems.emplace_back(message);
    }
}

void ContentCheck::LoadEveryFile() {
    // Removed before the check ends.
    const Callback<void(LogLevel, std::string_view)> listener = [this](LogLevel level, std::string_view message) {
        OnLog(level, message);
    };
    Log::Listeners().Add(listener);
    for (const std::string& file : Resources::ListFiles("")) {
        Try([&] { LoadFile(file); });
    }
    Log::Listeners().Remove(listener);
}

void ContentCheck::Try(const std::function<void()>& step) {
    try {
        step();
    } catch (const std::exception& error) {
        if (std::ranges::count(m_problems, error.what()) == 0) {
            m_problems.emplace_back(error.what());
        }
    }
}

}  // namespace Engine
