#pragma once

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles {

struct ShakeParameter {
    float duration = 1;
    Vec3 strength{0};
    int vibito = 10;        ///< Swings per second.
    float randomness = 90;  ///< Degrees.

    Shake ToShake() const { return {duration, strength, vibito, randomness}; }

    static void Reflect(TypeBuilder<ShakeParameter>& type);
};

/// The part of a draggable item that trembles to draw the eye.
class PuzzleShakeItem : public Component {
public:
    void Shake(const ShakeParameter& position, const ShakeParameter& rotation, const ShakeParameter& scale);
    /// Puts it back as it was before the shake.
    void CancelShake();

private:
    Sequence m_shake;
    Vec3 m_originPosition{0};
    Vec3 m_originScale{1};
    Quat m_originRotation = NO_ROTATION;
};

}  // namespace Marlo::Puzzles
