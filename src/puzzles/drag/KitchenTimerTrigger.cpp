/*
 * Turns the timer's progress into a shader value on each update and writes it to a renderer's
 * overrides or a graphic's material. The value follows two straight stretches that meet at
 * DragableTime. A trigger that was handed a value through SetRelativeValue stops computing its
 * own.
 */
#include "puzzles/drag/KitchenTimerTrigger.h"

#include "engine/canvas/Graphic.h"
#include "engine/render/Material.h"
#include "engine/render/Renderer.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(KitchenTimerTrigger, TimerTrigger);

void KitchenTimerTrigger::UpdateInternal() {
    // Returns before the base update too, so a related trigger neither counts on from here nor
    // overwrites the value it was given.
    if (m_isRelated) {
        return;
    }
    TimerTrigger::UpdateInternal();
    if (m_timer >= TimeOutTime) {
        return;
    }
    if (m_timer < DragableTime) {
        Value = Lerp(0.f, DragableLerpValue, m_timer / DragableTime);
    } else {
        // With the defaults, 5.5 s lies halfway from 3 to 8, so the value is halfway from 0.5 to
        // 1, which is 0.75. At 3 s both formulas give 0.5, so the value does not jump where they
        // meet.
        Value = Lerp(DragableLerpValue, TimeOutLerpValue, InverseLerp(DragableTime, TimeOutTime, m_timer));
    }
    UpdateRenderValue();
    for (const Ref<KitchenTimerTrigger>& related : m_relativeTimeTrigger) {
        related->Value = Value;
    }
}

void KitchenTimerTrigger::SetRelativeValue(float value) {
    m_isRelated = true;
    PauseTimer();
    Value = value;
    UpdateRenderValue();
}

void KitchenTimerTrigger::UpdateRenderValue() {
    if (m_renderer) {
        // KitchenItem::GetPropertyValue looks in a renderer's overrides as well, so the two places
        // have to stay in step.
        m_renderer->Overrides.SetFloat(PropertyName, Value);
    } else if (m_graphic) {
        // Other food shares the material, and must not brown with this.
        if (!std::exchange(m_ownsMaterial, true)) {
            // Reached once: the exchange hands back the old flag while setting it, so later writes
            // go to the same clone.
            m_graphic->SetMaterial(m_graphic->GetMaterial()->Clone());
        }
        m_graphic->GetMaterial()->SetFloat(PropertyName, Value);
    }
}

void KitchenTimerTrigger::Reflect(TypeBuilder<KitchenTimerTrigger>& type) {
    type.Field("Value", &KitchenTimerTrigger::Value)
        .Field("PropertyName", &KitchenTimerTrigger::PropertyName)
        .Field("DragableTime", &KitchenTimerTrigger::DragableTime)
        .Field("DragableLerpValue", &KitchenTimerTrigger::DragableLerpValue)
        .Field("TimeOutTime", &KitchenTimerTrigger::TimeOutTime)
        .Field("TimeOutLerpValue", &KitchenTimerTrigger::TimeOutLerpValue)
        .Field("m_renderer", &KitchenTimerTrigger::m_renderer)
        .Field("m_graphic", &KitchenTimerTrigger::m_graphic)
        .Field("m_relativeTimeTrigger", &KitchenTimerTrigger::m_relativeTimeTrigger)
        .Operation("SetRelativeValue", &KitchenTimerTrigger::SetRelativeValue)
        .Operation("UpdateRenderValue", &KitchenTimerTrigger::UpdateRenderValue);
}

}  // namespace Marlo::Puzzles
