#pragma once

#include "puzzles/framework/TimerTrigger.h"

namespace Engine {
class Graphic;
class Renderer;
}  // namespace Engine

namespace Marlo::Puzzles {

/// A timer that cooks: it raises a value of the food's shader, first until it is done and then until it is burnt.
class KitchenTimerTrigger : public TimerTrigger {
public:
    float Value = 0;
    std::string PropertyName = "_ChangeA";
    float DragableTime = 3;  ///< Seconds until the food is done, and the value by then.
    float DragableLerpValue = 0.5f;
    float TimeOutTime = 8;  ///< The same until it is burnt.
    float TimeOutLerpValue = 1;

    /// Shows this value. From then on the timer never runs by itself.
    void SetRelativeValue(float value);
    void UpdateRenderValue();

    static void Reflect(TypeBuilder<KitchenTimerTrigger>& type);

protected:
    void OnCreate() override { UpdateRenderValue(); }
    void UpdateInternal() override;

private:
    Ref<Renderer> m_renderer;  ///< The food is one of these two.
    Ref<Graphic> m_graphic;
    std::vector<Ref<KitchenTimerTrigger>> m_relativeTimeTrigger;  ///< They take over its value.
    bool m_isRelated = false;
    bool m_ownsMaterial = false;
};

}  // namespace Marlo::Puzzles
