#pragma once

#include <string>

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Engine {
class Animator;
class BoxCollider2D;
}  // namespace Engine

namespace Marlo::UI {

/// One language's button. While it is selected it cannot be pressed.
class MenuLanguageItem : public Component,
                         public IPointerClickHandler,
                         public IPointerUpHandler,
                         public IPointerDownHandler {
public:
    Event<const std::string&> ClickEvent;

    const std::string& Key() const { return m_key; }

    /// Takes the names of its animator's two flags.
    void Init(std::string paramSelect, std::string paramPress);
    void Enter();
    void Exit();
    void SetAnimatorParams(bool isPress, bool isSelect);

    void OnPointerClick(const PointerEventData&) override;
    void OnPointerUp(const PointerEventData&) override { SetAnimatorParams(false, false); }
    void OnPointerDown(const PointerEventData&) override { SetAnimatorParams(true, false); }

    static void Reflect(TypeBuilder<MenuLanguageItem>& type);

private:
    std::string m_key;
    Ref<Animator> m_animator;
    Ref<BoxCollider2D> m_collider;
    std::string PARAM_SELECT;
    std::string PARAM_PRESS;
};

}  // namespace Marlo::UI
