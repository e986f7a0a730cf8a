#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

/// A value that the player sets by pressing or dragging along a track, from left to right.
///
/// The track is the handle's parent, else the fill's, else the slider's own rectangle. The slider
/// sets the horizontal anchors of the fill and the handle.
class Slider : public Selectable, public IDragHandler {
public:
    float MinValue = 0;
    float MaxValue = 1;
    bool WholeNumbers = false;
    ContentEvent<float> OnValueChanged;

    float Value() const { return m_value; }
    /// Holds the value to the range, and raises the event when that is a change.
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

    void OnPointerDown(const PointerEventData& pointer) override;
    void OnDrag(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<Slider>& type);

protected:
    void OnEnable() override;

private:
    const Transform& Track() const;

    float m_value = 0;
    Ref<Transform> m_fill;
    Ref<Transform> m_handle;
};

}  // namespace Engine
