/*
 * Ties the drawer's animation to the pull-out sounds, and holds the final-step OS back until the
 * animation reports the drawer open.
 */
#include "puzzles/locks/PuzzleDaySunFlowerLock.h"

#include "engine/animation/Animator.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDaySunFlowerLock, DrawerLock);

void PuzzleDaySunFlowerLock::OnDrawerOpenEnd() {
    PlayPullOutEndSound();
    ShowOS(OS_FinalStep());
}

void PuzzleDaySunFlowerLock::Reflect(TypeBuilder<PuzzleDaySunFlowerLock>& type) {
    // The animator belongs to the base, which leaves its content name to each lock.
    type.Field("m_box", &PuzzleDaySunFlowerLock::m_drawer)
        .Operation("OnDrawerOpenStart", &PuzzleDaySunFlowerLock::OnDrawerOpenStart)
        .Operation("OnDrawerOpenEnd", &PuzzleDaySunFlowerLock::OnDrawerOpenEnd);
}

}  // namespace Marlo::Puzzles
