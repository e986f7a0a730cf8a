#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

class AnimatorController;

/// Tests of an animator's parameters, joined by "&&": "Play", "!IsOpen", "Count >= 2". An empty one always holds.
class TransitionCondition {
public:
    TransitionCondition() = default;
    /// Throws a `ContentError` for bad text or an unknown parameter.
    TransitionCondition(std::string_view text, const AnimatorController& controller);

    bool Holds(std::span<const float> parameters) const;
    bool UsesTrigger() const;
    /// Clears the triggers that it tests.
    void UseUp(std::span<float> parameters) const;

private:
    struct Test {
        std::size_t parameter = 0;
        bool isTrigger = false;
        float value = 0;
        // Which results of comparing the parameter with the value pass.
        bool passesLess = true;
        bool passesEqual = false;
        bool passesGreater = true;
    };

    static Test ParseTest(const std::string& text, const AnimatorController& controller);

    std::vector<Test> m_tests;
};

}  // namespace Engine
