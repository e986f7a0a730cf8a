#pragma once

#include "services/Marlo.h"
#include "services/audio/AmbientEnv.h"

namespace Marlo::Puzzles {

/// Plays a background bed while the puzzle on its object is being played.
class PuzzleAmbientSound : public Component {
public:
    AmbientEnv PuzzleAmbient;

    void PlayAmbient();
    void StopAmbient();

    static void Reflect(TypeBuilder<PuzzleAmbientSound>& type);

protected:
    void OnCreate() override;
    /// Going home unloads a puzzle without either of its exits.
    void OnDestroy() override { StopAmbient(); }

private:
    bool m_isPlaying = false;
};

}  // namespace Marlo::Puzzles
