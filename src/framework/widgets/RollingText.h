#pragma once

#include <locale>

#include "engine/canvas/Text.h"
#include "framework/Orvin.h"

namespace Orvin {

/// Counts the number in its object's text towards a target.
class RollingText : public Component {
public:
    /// Once each time that the target is reached, after it is shown, so that a listener may change the text.
    Event<> OnComplete;

    /// At a constant rate, from the number that is shown.
    void Play(double num);
    /// Arrives after `duration` seconds.
    void Play(double num, float duration);
    void ResetAndPlay(double num);
    void Reset();

    /// The target, cut to a whole number.
    int Number() const { return static_cast<int>(m_targetNumber); }
    /// Jumps there without `OnComplete`.
    void AssignNumber(int number);
    double GetTargetNum() const { return m_targetNumber; }
    /// Only shows `num`; the count goes on from where it was.
    void SetNumber(double num);

    const std::string& Prefix() const { return m_prefix; }
    void SetPrefix(std::string prefix) { m_prefix = std::move(prefix); }
    const std::string& Postfix() const { return m_postfix; }
    void SetPostfix(std::string postfix) { m_postfix = std::move(postfix); }
    /// Chooses how digits are grouped. Without one, the program's locale does, or commas in threes while that is
    /// the classic one.
    void SetCultureInfo(const std::locale& culture) { m_cultureInfo = culture; }

    static void Reflect(TypeBuilder<RollingText>& type);

protected:
    void OnUpdate() override;

private:
    static constexpr const char* THOUSANDIZE_PATTERN = "{:L}";

    bool HasArrived() const { return std::abs(m_targetNumber - m_number) <= m_precision; }
    double StepSize() const;
    std::string Format(double num) const;

    int m_numDigits = 0;
    double m_multiplier = 0.02;  ///< The share of the target that a frame adds at the constant rate.
    float m_precision = 0.0002f;
    std::string m_prefix;
    std::string m_postfix;
    bool m_thousandize = false;
    bool m_forceInt = true;
    bool m_constantInterval = true;
    double m_number = 0;
    double m_targetNumber = 0;
    Ref<Text> m_text;
    double m_remainingDuration = 0;
    std::optional<std::locale> m_cultureInfo;
    bool m_isRolling = false;
};

}  // namespace Orvin
