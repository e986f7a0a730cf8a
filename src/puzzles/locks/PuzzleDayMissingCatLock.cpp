/*
 * Adds to the drawer's check an achievement for having every button pressed at once, shows its
 * final-step OS before the unlocking, and sends a music event once the items are taken.
 */
#include "puzzles/locks/PuzzleDayMissingCatLock.h"

#include "engine/animation/Animator.h"
#include "platform/achievements/AchievementManager.h"
#include "puzzles/locks/DrawerButton.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayMissingCatLock, DrawerLock);

void PuzzleDayMissingCatLock::CheckAnswers() {
    DrawerLock::CheckAnswers();
    // An empty row is ruled out first, since `all_of` is true for it. Pressed is not the same as
    // right, so this is judged apart from the base's check.
    if (!m_items.empty() && std::ranges::all_of(m_items, &DrawerButton::IsClick)) {
        OnAllClicked();
    }
}

void PuzzleDayMissingCatLock::OnAllClicked() { AchievementManager::Set(m_allClickedAchievement); }

void PuzzleDayMissingCatLock::Finished() {
    ShowOS(OS_FinalStep());
    DrawerLock::Finished();
}

void PuzzleDayMissingCatLock::GetAllItemsCompleted() {
    DrawerLock::GetAllItemsCompleted();
    MusicAction.Trigger(ITEM_COLLECTED);
}

void PuzzleDayMissingCatLock::Reflect(TypeBuilder<PuzzleDayMissingCatLock>& type) {
    type.Field("m_animator", &PuzzleDayMissingCatLock::m_drawer)
        .Field("m_allClickedAchievement", &PuzzleDayMissingCatLock::m_allClickedAchievement);
}

}  // namespace Marlo::Puzzles
