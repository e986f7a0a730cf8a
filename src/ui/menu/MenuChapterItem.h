#pragma once

#include <string>

#include "engine/input/Clickable.h"
#include "services/Chapter.h"
#include "services/input/InputEvents.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Marlo::UI {

enum class MenuChapterState { Lock, Close, Open, Select, Click };
REFLECT_ENUM(MenuChapterState, Lock, Close, Open, Select, Click)

/// The names of a chapter item's animator parameters.
struct MenuChapterParamater {
    std::string TRIGGER_PLAY = "Play";
    std::string IS_LOCK = "IsLock";
    std::string IS_OPEN = "IsOpen";
    std::string IS_SELECT = "IsSelect";
    std::string IS_CLICK = "IsClick";

    static void Reflect(TypeBuilder<MenuChapterParamater>& type);
};

/// One chapter on the chapter page. The animator on its object shows its state.
class MenuChapterItem : public Component, public IClickable {
public:
    Event<Marlo::Chapter> ClickEvent;
    Event<> UnlockEvent;
    MenuChapterState State = MenuChapterState::Lock;

    Marlo::Chapter Chapter() const { return m_chapter; }
    bool IsOpen() const { return State >= MenuChapterState::Open; }

    void Init(const MenuChapterParamater& param);
    void SwitchState(MenuChapterState state);
    void SetParamaters(bool isLock, bool isOpen, bool isSelect, bool isClick);
    void Play();

    void OnClick() override { ClickEvent.Invoke(m_chapter); }
    /// For an unlocking animation to call.
    void TriggerUnlock() { UnlockEvent.Invoke(); }

    static void Reflect(TypeBuilder<MenuChapterItem>& type);

private:
    Marlo::Chapter m_chapter = Marlo::Chapter::Unknown;
    Ref<Animator> m_animator;
    MenuChapterParamater m_param;
};

}  // namespace Marlo::UI
