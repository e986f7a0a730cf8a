#pragma once

#include "puzzles/drag/PuzzleRoutineBase.h"
#include "puzzles/framework/PuzzlePopUp.h"

namespace Marlo::Puzzles {

/// Grinding the beans and pouring the coffee.
class PuzzleDayCoffee : public PuzzleRoutineBase {
public:
    ContentEvent<> BeanStartEvent;
    ContentEvent<> BeanEndEvent;
    ContentEvent<> PourEndEvent;

    void Init(Marlo::Chapter chapter) override;
    void InitView() override;

    // For the template's animations.
    void OnBeanStart() { BeanStartEvent.Invoke(); }
    void OnBeanEnd() { BeanEndEvent.Invoke(); }
    void OnPourEnd() { PourEndEvent.Invoke(); }
    /// The coffee is made.
    void PopUpStart() { FinishAction(); }
    /// A timer ends the closing scene, so its animation's end changes nothing.
    void PopUpEnd() {}

    static void Reflect(TypeBuilder<PuzzleDayCoffee>& type);

protected:
    void PreparePopUp() override { m_popUp->IninView(true); }
    void EnterPopUp() override;
    void EnterComplete() override;

private:
    void PlayFillCup(Action onShown);

    PopUpGroup m_popupGroup;
    Ref<PuzzlePopUp> m_popUp;  ///< This chapter's.
    float m_popUpDelay = 2;
    float m_popUpTime = 6;
};

}  // namespace Marlo::Puzzles
