/*
 * Ties a looping-style on and off switch to the brush: a stroke's start and end set it, and
 * distance reports adjust it in between. The listeners are added on creation and removed on
 * destruction with the same object and method pairs.
 */
#include "painting/tools/PuzzlePaintAdjustableSoundSwitch.h"

#include "painting/tools/PuzzlePaintBase.h"

namespace Marlo::Puzzles {

using Self = PuzzlePaintAdjustableSoundSwitch;

void Self::OnCreate() {
    m_puzzlePaint = GetComponent<PuzzlePaintBase>();
    m_puzzlePaint->OnPaintStart().Add({this, &Self::OnPaintStart});
    m_puzzlePaint->OnPaintEnd().Add({this, &Self::OnPaintEnd});
    m_puzzlePaint->OnDistanceUpdate().Add({this, &Self::OnDistanceUpdate});
}

void Self::OnDestroy() {
    m_puzzlePaint->OnPaintStart().Remove({this, &Self::OnPaintStart});
    m_puzzlePaint->OnPaintEnd().Remove({this, &Self::OnPaintEnd});
    m_puzzlePaint->OnDistanceUpdate().Remove({this, &Self::OnDistanceUpdate});
}

void Self::LockSound(bool isLocked) {
    m_lockSound = isLocked;
    // Locking also silences a sound that is already on; unlocking leaves it off until the next
    // event.
    if (isLocked) {
        Switch(false);
    }
}

void Self::OnDistanceUpdate(float distance) {
    if (!m_lockSound) {
        // The comparison is strict: with the default threshold, 0.5 counts as still and 0.6 as
        // moving.
        Switch(distance > m_distanceThreshold);
    }
}

// Acts only on a change, so frequent distance reports do not restart the sound.
void Self::Switch(bool isOn) {
    if (isOn && !m_isOn) {
        On();
    } else if (!isOn && m_isOn) {
        Off();
    }
}

REGISTER_TYPE(PuzzlePaintAdjustableSoundSwitch, AdjustableSoundSwitch);

void PuzzlePaintAdjustableSoundSwitch::Reflect(TypeBuilder<PuzzlePaintAdjustableSoundSwitch>& type) {
    type.Field("m_distanceThreshold", &PuzzlePaintAdjustableSoundSwitch::m_distanceThreshold)
        .Operation("LockSound", &PuzzlePaintAdjustableSoundSwitch::LockSound);
}

}  // namespace Marlo::Puzzles
