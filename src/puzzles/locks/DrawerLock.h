#pragma once

#include "puzzles/framework/PuzzleBase.h"

namespace Engine {
class Animator;
}

namespace Marlo::Puzzles {

class DrawerButton;
class PuzzleTweenGroup;

/// A drawer locked by a row of buttons. When all are right the view zooms out, the drawer's animator gets the
/// trigger "Play", and taking the last item out ends the puzzle.
class DrawerLock : public PuzzleBase {
public:
    void InitView() override;
    void PlayPullOutStartSound();
    void PlayPullOutEndSound();

    static void Reflect(TypeBuilder<DrawerLock>& type);

protected:
    DrawerLock() = default;

    void OnCreate() override;
    void OnInteractableClick() override;
    void GetAllItemsCompleted() override;
    virtual void CheckAnswers();
    /// Unlocks it, once.
    virtual void Finished();

    std::vector<Ref<DrawerButton>> m_items;
    Ref<Animator> m_drawer;  ///< Each kind has its own name for it in content.

private:
    void LockButtons(bool isLock);
    void SwitchGettings(bool isShow);

    Ref<SceneObject> m_itemRoot;  ///< Holds the buttons and the items.
    std::vector<Ref<PuzzleItemGetter>> m_gettings;
    Ref<PuzzleTweenGroup> m_zoomOutHandler;
    std::string m_drawerUnlock;
    std::string m_drawerPullOutStart;
    std::string m_drawerPullOutEnd;
    std::string m_buttonPress;
    std::string m_buttonPop;
    ContentEvent<> m_onPreviewClicked;
    bool m_isUnlocked = false;
};

}  // namespace Marlo::Puzzles
