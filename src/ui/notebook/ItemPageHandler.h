#pragma once

#include "ui/notebook/ItemPageGroup.h"

namespace Marlo::UI {

/// The pop-ups of items: a card, and a page with a description.
class ItemPageHandler : public Component {
public:
    /// Asks for the notebook's glow as an item lands; the flag says whether it shines.
    Event<bool, Action> PlayEffectEvent;

    void Init();
    /// From a pop-up's showing until its veil has faded.
    bool IsRunning() const { return m_isRunning; }
    /// Where an item flies to, in the world.
    void SetTargetPosition(Vec3 point);

    /// Shows an item that was just got. For `ItemGettingType::None` nothing is shown or called.
    void Get(const ItemInfo& info, Action onClose, Action onMoveStart, Action onMoveEnd);
    /// Shows the description of a tapped item, if that is its click type.
    void Click(const ItemInfo& info, Action onClose);
    void PlayEffect(Action onComplete) { PlayEffectEvent.Invoke(true, std::move(onComplete)); }

    static void Reflect(TypeBuilder<ItemPageHandler>& type);

protected:
    void OnDestroy() override;

private:
    /// Marks a pop-up as running, and gives what its closing does.
    Action BeginPopUp(ItemPageGroup& group, Action onClose);
    void ReleaseBackKey();

    Ref<ItemPageGroup> m_chip;
    Ref<ItemPageGroup> m_desc;
    ItemPageParam m_param;
    bool m_isRunning = false;
    bool m_holdsBackKey = false;
};

}  // namespace Marlo::UI
