/*
 * Shows an item's picture on a notebook page and raises the item's events, at once or after a
 * tremble. Getting packs the events into one action and, for an item just got, gives it to a
 * NotebookChipShakeItem on the same object to run when the shake is over. Show and IsOwned look
 * for the NotebookManager among the parents, so an item has to lie under one.
 */
#include "ui/notebook/NotebookItem.h"

#include "engine/animation/Tweens.h"
#include "services/audio/PraxAudioManager.h"
#include "services/util/SpriteChanger.h"
#include "ui/notebook/NotebookManager.h"

namespace Marlo::UI {

REGISTER_TYPE(NotebookItem, Component);
REGISTER_TYPE(NotebookChipShakeItem, Component);

void NotebookItem::Reflect(TypeBuilder<NotebookItem>& type) {
    type.Field("Key", &NotebookItem::Key)
        .Field("GetItemFirstEvent", &NotebookItem::GetItemFirstEvent)
        .Field("GetItemEvent", &NotebookItem::GetItemEvent)
        .Operation("TriggerClick", &NotebookItem::TriggerClick);
}

void NotebookItem::Show() {
    // Inactive children count, since the overlay is switched off below when the language has no
    // picture, and a later Show must find it again.
    if (SpriteChanger* changer = GetComponentInChildren<SpriteChanger>(Inactive::Include)) {
        const std::shared_ptr<Sprite> sprite = Ref(GetComponentInParent<NotebookManager>())->GetItemSubImage(Key);
        changer->SetSprite(sprite);
        changer->Owner().SetActive(sprite != nullptr);
    }
    Owner().SetActive(true);
}

void NotebookItem::Getting(bool isGetting) {
    const Action raiseEvents{this, [this, isGetting] {
                                 if (isGetting) {
                                     GetItemFirstEvent.Invoke();
                                 }
                                 GetItemEvent.Invoke();
                             }};
    // A restored item gets no chip here, so it does not tremble, and only GetItemEvent is raised.
    if (NotebookChipShakeItem* chip = isGetting ? GetComponent<NotebookChipShakeItem>() : nullptr) {
        chip->Shake({chip, &NotebookChipShakeItem::ShowOS}, raiseEvents);
    } else {
        raiseEvents();
    }
}

bool NotebookItem::IsOwned() const { return Ref(GetComponentInParent<NotebookManager>())->HasItem(Key); }

void NotebookChipShakeItem::Reflect(TypeBuilder<NotebookChipShakeItem>& type) {
    type.Field("m_curve", &NotebookChipShakeItem::m_curve)
        .Field("m_duration", &NotebookChipShakeItem::m_duration)
        .Field("m_delay", &NotebookChipShakeItem::m_delay)
        .Field("m_strength", &NotebookChipShakeItem::m_strength)
        .Field("Key", &NotebookChipShakeItem::Key)
        .Field("m_onShake", &NotebookChipShakeItem::m_onShake);
}

void NotebookChipShakeItem::Shake(Action onStart, Action onComplete) {
    Owner().SetAsLastSibling();
    Tweens::ShakePosition(GetTransform(), {.duration = m_duration, .strength = {m_strength, m_strength, 0}})
        .SetEase(m_curve)
        .SetDelay(m_delay)
        .OnStart({this,
                  [this, onStart] {
                      // Tied to the tween's start, not to the call of Shake, as m_delay may lie
                      // between.
                      onStart();
                      PraxAudioManager::I()->PlaySoundOneShotMono(m_onShake);
                  }})
        .OnComplete(std::move(onComplete));
}

void NotebookChipShakeItem::ShowOS() const {
    if (!Key.empty()) {
        RaiseAction(ActionType::OS_Lower, Key);
    }
}

}  // namespace Marlo::UI
