/*
 * Turns the words of a step into values, mostly from front to back: a word that is taken leaves
 * the list, and `ExpectEnd` finally proves that none was overlooked. The number parsers work on
 * the whole text they are given, so trailing characters are an error and not ignored.
 */
#include "replay/Arguments.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <stdexcept>
#include <utility>

namespace Replay {

std::optional<std::vector<double>> ParseNumbers(std::string_view text) {
    std::vector<double> numbers;
    const char* const end = text.data() + text.size();
    for (const char* next = text.data();;) {
        double number = 0;
        const auto [stop, error] = std::from_chars(next, end, number);
        // Refuses a part that is no number, infinity and NaN, and any character after a number but
        // a comma. "1,2" passes, while "", "1x" and "1," fail, the last because nothing follows
        // the comma.
        if (error != std::errc() || !std::isfinite(number) || (stop != end && *stop != ',')) {
            return std::nullopt;
        }
        numbers.push_back(number);
        if (stop == end) {
            return numbers;
        }
        next = stop + 1;
    }
}

float ParseNumber(std::string_view text) {
    const auto numbers = ParseNumbers(text);
    if (!numbers || numbers->size() != 1) {
        throw std::runtime_error(fmt::format("\"{}\" is not a number", text));
    }
    return static_cast<float>(numbers->front());
}

std::string Arguments::Take(std::string_view what) {
    if (m_words.empty()) {
        throw std::runtime_error(fmt::format("{} is missing", what));
    }
    std::string word = std::move(m_words.front());
    m_words.erase(m_words.begin());
    return word;
}

bool Arguments::TakeIf(std::string_view word) {
    // A word that does not match stays in the list, so optional words can be tried without losing
    // anything.
    if (m_words.empty() || m_words.front() != word) {
        return false;
    }
    m_words.erase(m_words.begin());
    return true;
}

std::optional<float> Arguments::TakeOption(std::string_view keyword) {
    const auto found = std::ranges::find(m_words, keyword);
    if (found == m_words.end()) {
        return std::nullopt;
    }
    if (found + 1 == m_words.end()) {
        throw std::runtime_error(fmt::format("\"{}\" needs a number", keyword));
    }
    // Parsed before the erase, which would invalidate `found`; a bad number also throws with the
    // list still whole.
    const float number = ParseNumber(found[1]);
    m_words.erase(found, found + 2);
    return number;
}

std::vector<std::string> Arguments::TakeRest() { return std::exchange(m_words, {}); }

void Arguments::ExpectEnd() const {
    if (!m_words.empty()) {
        throw std::runtime_error(fmt::format("\"{}\" is not expected here", m_words.front()));
    }
}

}  // namespace Replay
