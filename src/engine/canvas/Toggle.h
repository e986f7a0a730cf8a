#pragma once

#include "engine/canvas/Selectable.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

/// A switch that each tap turns over.
class Toggle : public Selectable, public IPointerClickHandler {
public:
    ContentEvent<bool> OnValueChanged;

    bool IsOn() const { return m_isOn; }
    /// Raises the event when that is a change.
    void SetOn(bool isOn);
    void SetOnWithoutNotify(bool isOn);

    void OnPointerClick(const PointerEventData& pointer) override;

    static void Reflect(TypeBuilder<Toggle>& type);

protected:
    void OnEnable() override;

private:
    bool m_isOn = false;
    Ref<Graphic> m_checkmark;  ///< Enabled while it is on.
};

}  // namespace Engine
