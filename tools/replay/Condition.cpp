/*
 * Parses a condition once and can then test it again and again. `Holds` and `Describe` each ask
 * the probe anew, so both tell the state at the moment of the call. Equality works on lists of
 * numbers with a tolerance or on plain text, whereas the ordering comparisons need one number on
 * each side.
 */
#include "replay/Condition.h"

#include <fmt/format.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <stdexcept>

namespace Replay {
namespace {

/// Forgives the rounding of floats that went through a transform.
constexpr float DEFAULT_TOLERANCE = 1e-3f;

}  // namespace

Condition::Condition(Arguments& words) {
    // Taken out first, as it stands behind the value and would otherwise be left over for
    // `ExpectEnd`.
    m_tolerance = words.TakeOption("within").value_or(DEFAULT_TOLERANCE);
    m_isNegated = words.TakeIf("not");
    m_probe = &FindProbe(words.Take("the probe"));
    // The probe's own argument count shows where the comparison starts. In "distance a b < 50",
    // two words go to the probe, "<" is the comparison and "50" the value.
    while (m_arguments.size() < m_probe->argumentCount) {
        m_arguments.push_back(words.Take(fmt::format("an argument of \"{}\"", m_probe->name)));
    }
    if (!words.IsEmpty()) {
        m_comparison = ParseComparison(words.Take("the comparison"));
        m_expected = words.Take("the value");
    }
    words.ExpectEnd();
}

Condition::Comparison Condition::ParseComparison(const std::string& word) {
    static const std::map<std::string, Comparison> COMPARISONS{
        {"==", Comparison::Equal},         {"!=", Comparison::NotEqual}, {"<", Comparison::Less},
        {"<=", Comparison::AtMost},        {">", Comparison::Greater},   {">=", Comparison::AtLeast},
        {"contains", Comparison::Contains}};
    const auto found = COMPARISONS.find(word);
    if (found == COMPARISONS.end()) {
        throw std::runtime_error(fmt::format("\"{}\" is not a comparison", word));
    }
    return found->second;
}

bool Condition::Holds() const {
    const Reading reading = m_probe->read(m_arguments);
    // A probe without a reading makes the condition false even when it is negated, so "not" cannot
    // succeed merely because an object is missing.
    return reading && Accepts(*reading) != m_isNegated;
}

std::string Condition::Describe() const {
    return fmt::format("{} reads {}", m_probe->name, m_probe->read(m_arguments).value_or("nothing"));
}

bool Condition::Accepts(const std::string& reading) const {
    switch (m_comparison) {
        case Comparison::Equal:
            return Equals(reading);
        case Comparison::NotEqual:
            return !Equals(reading);
        case Comparison::Less:
            // `ParseNumber` throws if either side is text or a list such as "3,4". The tolerance
            // plays no part in the ordering comparisons.
            return ParseNumber(reading) < ParseNumber(m_expected);
        case Comparison::AtMost:
            return ParseNumber(reading) <= ParseNumber(m_expected);
        case Comparison::Greater:
            return ParseNumber(reading) > ParseNumber(m_expected);
        case Comparison::AtLeast:
            return ParseNumber(reading) >= ParseNumber(m_expected);
        case Comparison::Contains:
            return reading.find(m_expected) != std::string::npos;
    }
    return false;
}

bool Condition::Equals(const std::string& reading) const {
    const auto actual = ParseNumbers(reading);
    const auto expected = ParseNumbers(m_expected);
    if (!actual || !expected) {
        return reading == m_expected;
    }
    // Lists of different length are unequal. With the default tolerance "0.9995,2" equals "1,2",
    // since 0.0005 is within 0.001.
    return std::ranges::equal(*actual, *expected,
                              [this](double first, double second) { return std::abs(first - second) <= m_tolerance; });
}

}  // namespace Replay
