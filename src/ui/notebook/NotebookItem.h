#pragma once

#include "engine/animation/Ease.h"
#include "services/Marlo.h"

namespace Marlo::UI {

/// One picture of an item on a page. It is shown while the item is owned.
class NotebookItem : public Component {
public:
    std::string Key;
    ContentEvent<> GetItemFirstEvent;  ///< When the item is got.
    ContentEvent<> GetItemEvent;       ///< After that, and also when a loaded game brings it back.
    Event<const std::string&> ClickEvent;

    void Show();
    void Hidden() { Owner().SetActive(false); }
    /// Raises the events; after a shake, if it has a `NotebookChipShakeItem` and `isGetting`.
    void Getting(bool isGetting);
    void TriggerClick() { ClickEvent.Invoke(Key); }
    /// Whether the notebook that it lies in holds its item.
    bool IsOwned() const;

    static void Reflect(TypeBuilder<NotebookItem>& type);
};

/// Makes the picture on its object tremble, with a line and a sound, when its item is got.
class NotebookChipShakeItem : public Component {
public:
    std::string Key;  ///< Of the line; may be empty.

    void Shake(Action onStart, Action onComplete);
    void ShowOS() const;

    static void Reflect(TypeBuilder<NotebookChipShakeItem>& type);

private:
    Ease m_curve = Ease::OutBounce;
    float m_duration = 0;
    float m_delay = 0;
    float m_strength = 0;
    std::string m_onShake;
};

}  // namespace Marlo::UI
