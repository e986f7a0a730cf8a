/*
 * Turns a pointer's place along the track into a share, the share into a value, and the value back
 * into anchors for the fill and the handle. Presses and drags take the same path through OnDrag
 * and SetValue, while enabling uses SetValueWithoutNotify and so raises no event.
 */
#include "engine/canvas/Slider.h"

#include "engine/canvas/CanvasSpace.h"

namespace Engine {
namespace {

void SetHorizontalAnchors(Transform* part, float from, float to) {
    if (part) {
        part->SetAnchorMin({from, part->AnchorMin().y});
        part->SetAnchorMax({to, part->AnchorMax().y});
    }
}

}  // namespace

REGISTER_TYPE(Slider, Selectable);

void Slider::Reflect(TypeBuilder<Slider>& type) {
    type.Field("minValue", &Slider::MinValue)
        .Field("maxValue", &Slider::MaxValue)
        .Field("wholeNumbers", &Slider::WholeNumbers)
        .Field("value", &Slider::m_value)
        .Field("fill", &Slider::m_fill)
        .Field("handle", &Slider::m_handle)
        .Field("onValueChanged", &Slider::OnValueChanged)
        .Operation("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float before = m_value;
    SetValueWithoutNotify(value);
    // Compared after rounding and limiting, so dragging on past an end raises nothing.
    if (m_value != before) {
        OnValueChanged.Invoke(m_value);
    }
}

void Slider::SetValueWithoutNotify(float value) {
    // Rounded first and limited last, so the result stays in range even if a bound is not whole:
    // with a maximum of 2.5, 2.7 becomes 3 and then 2.5.
    m_value = std::max(MinValue, std::min(WholeNumbers ? std::round(value) : value, MaxValue));
    // A value of 3 between 2 and 6 gives 0.25: the fill covers the first quarter, and the handle
    // sits at its end.
    const float share = InverseLerp(MinValue, MaxValue, m_value);
    SetHorizontalAnchors(m_fill, 0, share);
    SetHorizontalAnchors(m_handle, share, share);
}

const Transform& Slider::Track() const {
    // The parent is measured, as the part itself moves with the value.
    const Transform* part = m_handle ? m_handle : m_fill;
    return part ? *part->Parent() : GetTransform();
}

void Slider::OnPointerDown(const PointerEventData& pointer) {
    Selectable::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEventData& pointer) {
    const auto point = CanvasSpace::ScreenToLocal(Track(), pointer.position);
    if (point && IsInteractable()) {
        const Rect track = Track().LocalRect();
        SetValue(Lerp(MinValue, MaxValue, InverseLerp(track.x, track.Max().x, point->x)));
    }
}

void Slider::OnEnable() {
    Selectable::OnEnable();
    // Content writes the value directly, so it is limited and shown here.
    SetValueWithoutNotify(m_value);
}

}  // namespace Engine
