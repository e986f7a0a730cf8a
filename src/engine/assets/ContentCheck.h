#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Reflection.h"

namespace Engine {

/// Loads everything that ships and collects what is broken. The game adds rules of its own.
class ContentCheck {
public:
    using Rule = std::function<void(ContentCheck&)>;

    /// Gives one line for each problem, starting with its file. Needs a `Runtime`.
    static std::vector<std::string> Run();
    static bool AddRule(Rule rule);

    void Report(std::string_view file, std::string_view problem);

private:
    /// A loader that goes on without a damaged file logs it: for the check, that is a problem like any other.
    void OnLog(LogLevel level, std::string_view message);
    void LoadEveryFile();
    void Try(const std::function<void()>& step);

    std::vector<std::string> m_problems;
};

}  // namespace Engine

/// `REGISTER_CONTENT_RULE(CheckFlows);` for a `void CheckFlows(ContentCheck&)`.
#define REGISTER_CONTENT_RULE(...) AT_PROGRAM_START(::Engine::ContentCheck::AddRule(__VA_ARGS__))
