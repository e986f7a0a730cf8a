#pragma once

#include "services/audio/AdjustableSoundSwitch.h"

namespace Marlo::Puzzles {

class PuzzlePaintBase;

/// The brush's rustle, heard while it moves. It sits on the puzzle's own object.
class PuzzlePaintAdjustableSoundSwitch : public AdjustableSoundSwitch {
public:
    /// While locked, movement does not switch it on.
    void LockSound(bool isLocked);

    static void Reflect(TypeBuilder<PuzzlePaintAdjustableSoundSwitch>& type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    void OnPaintStart() { Switch(true); }
    void OnPaintEnd() { Switch(false); }
    void OnDistanceUpdate(float distance);
    void Switch(bool isOn);

    float m_distanceThreshold = 0.5f;
    Ref<PuzzlePaintBase> m_puzzlePaint;
    bool m_lockSound = false;
};

}  // namespace Marlo::Puzzles
