/*
 * Moves `m_number` towards `m_targetNumber` a step per update and shows it in the text. The two
 * `Play` overloads choose how `StepSize` works: a fixed step taken from the target, or a share of
 * the gap taken from the time left. `m_isRolling` gates the updates, and both ways end exactly on
 * the target.
 */
#include "framework/widgets/RollingText.h"

#include <fmt/format.h>

namespace Orvin {

REGISTER_TYPE(RollingText, Component);

void RollingText::Reflect(TypeBuilder<RollingText>& type) {
    type.Field("m_numDigits", &RollingText::m_numDigits)
        .Field("m_multiplier", &RollingText::m_multiplier)
        .Field("m_precision", &RollingText::m_precision)
        .Field("m_prefix", &RollingText::m_prefix)
        .Field("m_postfix", &RollingText::m_postfix)
        .Field("m_thousandize", &RollingText::m_thousandize)
        .Field("m_forceInt", &RollingText::m_forceInt)
        .Field("m_constantInterval", &RollingText::m_constantInterval)
        .Operation("ResetAndPlay", &RollingText::ResetAndPlay);
}

void RollingText::Play(double num) {
    m_constantInterval = true;
    m_targetNumber = num;
    // A target already within `m_precision` starts nothing, so `OnComplete` does not come for it.
    m_isRolling = !HasArrived();
}

void RollingText::Play(double num, float duration) {
    m_constantInterval = false;
    m_targetNumber = num;
    m_remainingDuration = duration;
    // Rolls even if the number is already there, so `OnComplete` still comes once the time is up.
    // A duration of 0 arrives on the next update.
    m_isRolling = true;
}

void RollingText::ResetAndPlay(double num) {
    Reset();
    Play(num);
}

void RollingText::Reset() {
    m_remainingDuration = 0;
    AssignNumber(0);
}

void RollingText::AssignNumber(int number) {
    // Moving number and target together leaves no gap to roll through.
    m_number = m_targetNumber = number;
    m_isRolling = false;
    SetNumber(number);
}

void RollingText::SetNumber(double num) {
    if (!m_text) {
        m_text = GetComponent<Text>();
    }
    m_text->SetText(m_prefix + Format(num) + m_postfix);
}

void RollingText::OnUpdate() {
    if (!m_isRolling) {
        return;
    }
    const double gap = m_targetNumber - m_number;
    // The step is never negative and takes its direction from the gap, so counting down works too.
    // Limiting it to the gap prevents overshooting.
    m_number += std::copysign(std::min(StepSize(), std::abs(gap)), gap);
    if (m_constantInterval) {
        m_isRolling = !HasArrived();
    } else {
        // Reduced only after `StepSize` has used it, since the share is taken of the time left
        // before this frame.
        m_remainingDuration = std::max(m_remainingDuration - Time::Delta(), 0.0);
        m_isRolling = m_remainingDuration > 0;
    }

    if (!m_isRolling) {
        // Removes what is left of the gap, up to `m_precision` or a rounding error.
        m_number = m_targetNumber;
        OnComplete.Invoke();
    }
    SetNumber(m_number);
}

double RollingText::StepSize() const {
    if (!m_constantInterval) {
        // Dividing by the time left keeps the speed even: with a gap of 100, 1 second left and
        // frames of 0.25, the first step is 25, and the next is 75 * 0.25 / 0.75 = 25.
        const double share = m_remainingDuration > 0 ? Time::Delta() / m_remainingDuration : 1;
        return std::abs(m_targetNumber - m_number) * share;
    }
    // Taken from the target, not from the gap: 1000 * 0.02 is 20 per update, however long the
    // frame.
    const double exact = std::abs(m_targetNumber * m_multiplier);
    const double step = m_forceInt ? std::nearbyint(exact) : exact;
    // Without this a small target would never be reached: 10 * 0.02 rounds to 0 under
    // `m_forceInt`, so it counts by 1. A target of 0 is also approached by 1.
    return step < m_precision ? 1 : step;
}

std::string RollingText::Format(double num) const {
    // Grouped numbers are whole; `m_numDigits` and `m_forceInt` play no part in them.
    if (m_thousandize) {
        const long long whole = std::llrint(num);
        // The program's own locale is the current culture; the classic one groups nothing, where the culture that
        // holds everywhere parts the digits in threes with commas.
        const std::locale culture = m_cultureInfo.value_or(std::locale());
        if (culture == std::locale::classic()) {
            // The sign is written separately and the absolute value grouped: -1234567 gives
            // "-1,234,567".
            return fmt::format("{}{}", whole < 0 ? "-" : "", fmt::group_digits(std::abs(whole)));
        }
        return fmt::format(culture, THOUSANDIZE_PATTERN, whole);
    }
    // The width includes the point and the decimal: with five digits, 42 gives "00042" as a whole
    // number and "042.0" otherwise.
    return fmt::format("{:0>{}.{}f}", num, std::max(m_numDigits, 1), m_forceInt ? 0 : 1);
}

}  // namespace Orvin
