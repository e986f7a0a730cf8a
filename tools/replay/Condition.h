#pragma once

#include <string>
#include <vector>

#include "replay/Arguments.h"
#include "replay/Probes.h"

namespace Replay {

/// `[not] PROBE ARGUMENTS [COMPARISON VALUE [within TOLERANCE]]`; a bare probe must read "true".
class Condition {
public:
    /// Takes all the words that are left.
    explicit Condition(Arguments& words);

    bool Holds() const;
    /// What the probe reads now, for messages.
    std::string Describe() const;

private:
    enum class Comparison { Equal, NotEqual, Less, AtMost, Greater, AtLeast, Contains };

    static Comparison ParseComparison(const std::string& word);
    bool Accepts(const std::string& reading) const;
    bool Equals(const std::string& reading) const;

    bool m_isNegated = false;
    const Probe* m_probe = nullptr;
    std::vector<std::string> m_arguments;
    Comparison m_comparison = Comparison::Equal;
    std::string m_expected = "true";
    double m_tolerance = 0;
};

}  // namespace Replay
