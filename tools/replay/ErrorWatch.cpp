/*
 * Sorts each logged error as it arrives into expected, allowed or surprising. The listener itself
 * does not throw; the two checks do so later. `CheckNoSurprise` can be called at any time, but
 * `CheckNoneMissing` makes sense only at the end, as an expected error may still come.
 */
#include "replay/ErrorWatch.h"

#include <stdexcept>

namespace Replay {

ErrorWatch::ErrorWatch() { Engine::Log::Listeners().Add({this, &ErrorWatch::OnLog}); }

void ErrorWatch::CheckNoSurprise() const {
    if (!m_surprises.empty()) {
        throw std::runtime_error("the game logged an error: " + m_surprises.front());
    }
}

void ErrorWatch::CheckNoneMissing() const {
    if (!m_expected.empty()) {
        throw std::runtime_error(fmt::format("the error \"{}\" was expected and never came", m_expected.front()));
    }
}

void ErrorWatch::OnLog(Engine::LogLevel level, std::string_view message) {
    if (level < Engine::LogLevel::Error) {
        return;
    }
    const auto isInMessage = [message](const std::string& text) {
        return message.find(text) != std::string_view::npos;
    };
    // One message uses up one expectation, so a text expected twice must come twice. Expectations
    // are tried before the allowed texts, or an error matching both would leave its expectation
    // open.
    if (const auto found = std::ranges::find_if(m_expected, isInMessage); found != m_expected.end()) {
        m_expected.erase(found);
    } else if (std::ranges::none_of(m_allowed, isInMessage)) {
        m_surprises.emplace_back(message);
    }
}

}  // namespace Replay
