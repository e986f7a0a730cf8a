/*
 * Decides each frame whether the button should be on the screen, and passes accepted taps on. Show
 * and Hidden set what is wanted, CanAct tells whether a tap would do anything, and Refresh
 * combines the two and tells the animator. A tap runs ClickEvent each time, but uses up
 * ListenerEvent.
 */
#include "ui/overlays/BackHandler.h"

#include <utility>

#include "engine/animation/Animator.h"
#include "engine/input/PointerEventData.h"
#include "puzzles/framework/PuzzleBase.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/audio/PraxAudioManager.h"
#include "services/input/InputEvents.h"

namespace Marlo::UI {

REGISTER_TYPE(BackHandler, Component);

void BackHandler::Reflect(TypeBuilder<BackHandler>& type) {
    type.Field("m_animator", &BackHandler::m_animator)
        .Field("m_paramShow", &BackHandler::m_paramShow)
        .Field("m_paramPress", &BackHandler::m_paramPress)
        .Field("m_backBtnDown", &BackHandler::m_backBtnDown)
        .Field("m_backBtnUp", &BackHandler::m_backBtnUp)
        .Field("ClickEvent", &BackHandler::ClickEvent)
        .Operation("AnimationEnd", &BackHandler::AnimationEnd);
}

bool BackHandler::IsPuzzleLock() {
    const PuzzleBase* puzzle = PuzzleManager::I()->ActivavedPuzzleController();
    // With no active puzzle there is nothing to lock the button.
    return puzzle && !puzzle->IsBackButtonEnabled();
}

void BackHandler::Show(Action onClick, Action onAnimationEnd) {
    // Noted before the move below, which takes the action out of onClick.
    m_hasListener = static_cast<bool>(onClick);
    ListenerEvent = std::move(onClick);
    AnimationEvent = std::move(onAnimationEnd);
    m_isWanted = true;
    Refresh(true);
}

void BackHandler::Hidden() {
    // Dropping both actions keeps a late animation event or tap from reaching a caller that has
    // finished with the button.
    ListenerEvent = {};
    AnimationEvent = {};
    m_isWanted = false;
    Refresh(true);
}

void BackHandler::SetCovered(bool isCovered) {
    m_isCovered = isCovered;
    Refresh();
}

bool BackHandler::CanAct() const {
    if (m_isCovered) {
        return false;
    }
    // Only a puzzle gives the button a tap action; the menu's pages act through the template's own.
    if (!m_hasListener) {
        return true;
    }
    // A puzzle that has been put away would take the tap and do nothing with it.
    const auto* owner = dynamic_cast<const Component*>(ListenerEvent.Target());
    // A target that is not a component has no owner to check. After a tap ListenerEvent is empty
    // while m_hasListener stays true, so this turns false and the next refresh hides the button.
    return ListenerEvent && (!owner || owner->Owner().IsActive()) && !IsPuzzleLock();
}

void BackHandler::Refresh(bool isForced) {
    // The animator is told only of changes, as this runs every frame; Show and Hidden force it.
    if (const bool isShown = m_isWanted && CanAct(); isForced || isShown != m_isShown) {
        m_isShown = isShown;
        SetShown(isShown);
    }
}

void BackHandler::OnPointerClick(const PointerEventData&) {
    if (!IsLock && !IsPuzzleLock()) {
        ClickEvent.Invoke();
        // The action is taken out before it runs, so one that calls Show again does not lose the
        // new action.
        std::exchange(ListenerEvent, {})();
    }
}

void BackHandler::SetShown(bool isShown) {
    m_animator->SetBool(m_paramShow, isShown);
    // Ends any press too, so that the button does not come back looking pressed.
    m_animator->SetBool(m_paramPress, false);
}

void BackHandler::SetPressed(bool isPressed, const std::string& sound) {
    PraxAudioManager::I()->PlaySoundOneShotMono(sound);
    m_animator->SetBool(m_paramPress, isPressed);
}

}  // namespace Marlo::UI
