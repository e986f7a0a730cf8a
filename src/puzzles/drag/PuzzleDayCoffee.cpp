/*
 * Fills in the coffee's part of the flow in PuzzleRoutineBase. The template's animations call the
 * operations, PopUpStart finishes the action, and a timer started once the pop-up is shown brings
 * the end.
 */
#include "puzzles/drag/PuzzleDayCoffee.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleDayCoffee, PuzzleRoutineBase);

void PuzzleDayCoffee::Init(Marlo::Chapter chapter) {
    PuzzleRoutineBase::Init(chapter);
    DetachResultChecker();
}

void PuzzleDayCoffee::InitView() {
    // Looked up before the base sets up the view, so that m_popUp is there for PreparePopUp. A
    // chapter that shows a pop-up needs an entry in m_popupGroup.
    if (const PopUpInfo* popUp = m_popupGroup.GetInfo(Chapter)) {
        m_popUp = popUp->Handler;
    }
    PuzzleRoutineBase::InitView();
}

void PuzzleDayCoffee::EnterPopUp() {
    // The time counts from the moment the pop-up reports back, so m_popUpDelay comes on top of
    // m_popUpTime and is not part of it.
    PlayFillCup({this, [this] { CompleteAfter(m_popUpTime); }});
}

void PuzzleDayCoffee::PlayFillCup(Action onShown) { m_popUp->ShowPopUp(true, 0, m_popUpDelay, std::move(onShown)); }

void PuzzleDayCoffee::EnterComplete() {
    Log::Info("Complete");
    ShowOS(OS_End());
    OnCompleted();
}

void PuzzleDayCoffee::Reflect(TypeBuilder<PuzzleDayCoffee>& type) {
    type.Field("m_popupGroup", &PuzzleDayCoffee::m_popupGroup)
        .Field("m_popUpDelay", &PuzzleDayCoffee::m_popUpDelay)
        .Field("m_popUpTime", &PuzzleDayCoffee::m_popUpTime)
        .Field("BeanStartEvent", &PuzzleDayCoffee::BeanStartEvent)
        .Field("BeanEndEvent", &PuzzleDayCoffee::BeanEndEvent)
        .Field("PourEndEvent", &PuzzleDayCoffee::PourEndEvent)
        .Operation("OnBeanStart", &PuzzleDayCoffee::OnBeanStart)
        .Operation("OnBeanEnd", &PuzzleDayCoffee::OnBeanEnd)
        .Operation("OnPourEnd", &PuzzleDayCoffee::OnPourEnd)
        .Operation("PopUpStart", &PuzzleDayCoffee::PopUpStart)
        .Operation("PopUpEnd", &PuzzleDayCoffee::PopUpEnd);
}

}  // namespace Marlo::Puzzles
