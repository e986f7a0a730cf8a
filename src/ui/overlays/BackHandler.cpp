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
    return puzzle && !puzzle->IsBackButtonEnabled();
}

void BackHandler::Show(Action onClick, Action onAnimationEnd) {
    ListenerEvent = std::move(onClick);
    AnimationEvent = std::move(onAnimationEnd);
    SetShown(true);
}

void BackHandler::Hidden() {
    ListenerEvent = {};
    AnimationEvent = {};
    SetShown(false);
}

void BackHandler::OnPointerClick(const PointerEventData&) {
    if (!IsLock && !IsPuzzleLock()) {
        ClickEvent.Invoke();
        std::exchange(ListenerEvent, {})();
    }
}

void BackHandler::SetShown(bool isShown) {
    m_animator->SetBool(m_paramShow, isShown);
    m_animator->SetBool(m_paramPress, false);
}

void BackHandler::SetPressed(bool isPressed, const std::string& sound) {
    PraxAudioManager::I()->PlaySoundOneShotMono(sound);
    m_animator->SetBool(m_paramPress, isPressed);
}

}  // namespace Marlo::UI
