#pragma once

#include "puzzles/drag/PuzzleDragHandler.h"
#include "puzzles/drag/PuzzleShakeItem.h"

namespace Engine {
class Animator;
}

namespace Marlo::Puzzles {

/// Taking the watering can to every plant. A closing animation then ends it.
class PuzzleWatering : public PuzzleDragHandler {
public:
    void ShakeItems();
    /// Starts the closing animation; without one, ends at once.
    void TirggerAnimator();
    void TriggerEnd();

    static void Reflect(TypeBuilder<PuzzleWatering>& type);

protected:
    /// Every plant has had its water.
    void OnCompleted() override { ShowOS(OS_FinalStep()); }

private:
    ShakeParameter m_positionShake;
    ShakeParameter m_rotationShake;
    std::vector<Ref<Transform>> m_shakeItems;
    Ref<Animator> m_animator;
    std::string m_param = "Play";  ///< The animator's trigger.
};

}  // namespace Marlo::Puzzles
