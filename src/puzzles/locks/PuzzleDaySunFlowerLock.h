#pragma once

#include "puzzles/locks/DrawerLock.h"

namespace Marlo::Puzzles {

/// The drawer with the sunflower buttons, which are `PuzzleLockItem`s.
class PuzzleDaySunFlowerLock : public DrawerLock {
public:
    // For the drawer's animation.
    void OnDrawerOpenStart() { PlayPullOutStartSound(); }
    void OnDrawerOpenEnd();

    static void Reflect(TypeBuilder<PuzzleDaySunFlowerLock>& type);
};

}  // namespace Marlo::Puzzles
