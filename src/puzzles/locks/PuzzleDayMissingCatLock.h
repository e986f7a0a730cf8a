/*
 * Declares a drawer lock that also looks for all buttons being pressed and offers one event to the
 * music.
 */
#pragma once

#include "puzzles/locks/DrawerLock.h"
#include "services/audio/MusicEventSender.h"

namespace Marlo::Puzzles {

/// The drawer with the cat buttons, which are `PuzzleDayMissingCatLockItem`s.
class PuzzleDayMissingCatLock : public DrawerLock, public IMusicEventSender {
public:
    // Both listed in `GetMusicEvents` and triggered when the items are taken, so the two cannot
    // drift apart.
    static constexpr const char* ITEM_COLLECTED = "Item Collected";

    std::vector<std::string> GetMusicEvents() const override { return {ITEM_COLLECTED}; }

    static void Reflect(TypeBuilder<PuzzleDayMissingCatLock>& type);

protected:
    void CheckAnswers() override;
    void Finished() override;
    void GetAllItemsCompleted() override;

private:
    void OnAllClicked();

    std::string m_allClickedAchievement;
};

}  // namespace Marlo::Puzzles
