#pragma once

#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace Replay {

/// Listens to the log for errors and exceptions that the script has not announced.
class ErrorWatch : public Engine::Object {
public:
    ErrorWatch();

    /// One error that contains the text is to come, before the script ends.
    void Expect(std::string text) { m_expected.push_back(std::move(text)); }
    /// Any number of errors that contain the text may come from now on.
    void Allow(std::string text) { m_allowed.push_back(std::move(text)); }

    /// Throws when an error has come that was neither expected nor allowed.
    void CheckNoSurprise() const;
    /// Throws when an expected error has not come.
    void CheckNoneMissing() const;

private:
    void OnLog(Engine::LogLevel level, std::string_view message);

    std::vector<std::string> m_expected;
    std::vector<std::string> m_allowed;
    std::vector<std::string> m_surprises;
};

}  // namespace Replay
