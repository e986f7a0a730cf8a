/*
 * Parses a transition's condition text into tests and checks them against an animator's parameter
 * values. The constructor resolves parameter names to indices through the controller, so Holds and
 * UseUp work on plain spans without looking up names. Those spans must therefore follow the order
 * of the controller's parameters. Holds changes nothing; triggers stay set until UseUp is called.
 */
#include "engine/animation/TransitionCondition.h"

#include <fmt/core.h>

#include <sstream>

#include "engine/animation/AnimatorController.h"

namespace Engine {

TransitionCondition::TransitionCondition(std::string_view text, const AnimatorController& controller) {
    constexpr std::string_view AND = "&&";
    while (!text.empty()) {
        // Without a further "&&", find returns npos and substr takes the whole rest. The min below
        // then keeps remove_prefix within the text.
        const std::string_view test = text.substr(0, text.find(AND));
        m_tests.push_back(ParseTest(std::string(test), controller));
        text.remove_prefix(std::min(test.size() + AND.size(), text.size()));
    }
}

TransitionCondition::Test TransitionCondition::ParseTest(const std::string& text,
                                                         const AnimatorController& controller) {
    std::istringstream words(text);
    std::string name;
    std::string sign;
    Test test;
    // The first word is read apart from the loop, which would take the "!" of "!IsOpen" for a
    // comparison.
    words >> name;
    // A name may have blanks in it, and ends where a comparison begins.
    for (std::string word; sign.empty() && words >> word;) {
        if (word.find_first_of("<>=!") == 0) {
            sign = word;
        } else {
            name += " " + word;
        }
    }
    if (sign.empty()) {
        // A bare name is compared with the default value 0: "Play" passes when it is not 0,
        // "!IsOpen" when it is.
        sign = name.starts_with('!') ? "==" : "!=";
        name.erase(0, name.find_first_not_of('!'));
    } else if (std::string rest; !(words >> test.value) || words >> rest) {
        // A missing number or a word after it, as in "Count >= 2 3", clears the sign and so ends
        // in the same error as an unknown sign.
        sign.clear();
    }
    test.passesLess = sign == "<" || sign == "<=" || sign == "!=";
    test.passesEqual = sign == "==" || sign == "<=" || sign == ">=";
    test.passesGreater = sign == ">" || sign == ">=" || sign == "!=";
    if (!test.passesLess && !test.passesEqual && !test.passesGreater) {
        throw ContentError(fmt::format("\"{}\" is not like \"Play\", \"!IsOpen\" or \"Count >= 2\"", text));
    }

    const std::optional<std::size_t> index = controller.Parameters().IndexOf(name);
    if (!index) {
        throw ContentError(fmt::format("there is no parameter \"{}\"", name));
    }
    test.parameter = *index;
    test.isTrigger = controller.Parameters().items[*index].second.isTrigger;
    return test;
}

bool TransitionCondition::Holds(std::span<const float> parameters) const {
    return std::ranges::all_of(m_tests, [parameters](const Test& test) {
        const float value = parameters[test.parameter];
        // The comparison is exact, without a tolerance.
        if (value == test.value) {
            return test.passesEqual;
        }
        return value < test.value ? test.passesLess : test.passesGreater;
    });
}

bool TransitionCondition::UsesTrigger() const { return std::ranges::any_of(m_tests, &Test::isTrigger); }

void TransitionCondition::UseUp(std::span<float> parameters) const {
    for (const Test& test : m_tests) {
        if (test.isTrigger) {
            parameters[test.parameter] = 0;
        }
    }
}

}  // namespace Engine
