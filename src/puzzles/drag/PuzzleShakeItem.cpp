/*
 * Shakes an object's position, rotation and scale together and can restore the pose it had before.
 * Shake stores that pose and starts the tweens; CancelShake stops them and writes the pose back.
 */
#include "puzzles/drag/PuzzleShakeItem.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleShakeItem, Component);

void PuzzleShakeItem::Shake(const ShakeParameter& position, const ShakeParameter& rotation,
                            const ShakeParameter& scale) {
    // Restores the resting pose before it is stored again. Otherwise a shake begun during another
    // would keep a displaced pose as the origin, and the object would drift.
    CancelShake();
    Transform& transform = GetTransform();
    m_originPosition = transform.LocalPosition();
    m_originRotation = transform.LocalRotation();
    m_originScale = transform.LocalScale();
    m_shake = Sequence::Create()
                  .Append(Tweens::ShakePosition(transform, position.ToShake()))
                  .Join(Tweens::ShakeRotation(transform, rotation.ToShake()))
                  .Join(Tweens::ShakeScale(transform, scale.ToShake()));
}

void PuzzleShakeItem::CancelShake() {
    if (!m_shake) {
        return;
    }
    // The tweens stop first, or they could overwrite the restored pose.
    m_shake.Kill();
    Transform& transform = GetTransform();
    transform.SetLocalPosition(m_originPosition);
    transform.SetLocalRotation(m_originRotation);
    transform.SetLocalScale(m_originScale);
}

void ShakeParameter::Reflect(TypeBuilder<ShakeParameter>& type) {
    type.Field("duration", &ShakeParameter::duration)
        .Field("strength", &ShakeParameter::strength)
        .Field("vibito", &ShakeParameter::vibito)
        .Field("randomness", &ShakeParameter::randomness);
}

}  // namespace Marlo::Puzzles
