/*
 * Picks the box's contents by puzzle key, then opens it in two steps: `TriggerOpenStorage` plays
 * the zoom, and the end of the zoom fires the animator's trigger. The items of `m_gettings` are
 * out of reach until that second step.
 */
#include "puzzles/locks/UmberBoxLock.h"

#include "engine/animation/Animator.h"
#include "puzzles/framework/PuzzleItemGetter.h"
#include "puzzles/framework/PuzzleTweenGroup.h"
#include "services/audio/PraxAudioManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(UmberBoxLock, SlotLockHandler);

void UmberBoxLock::OnCreate() {
    SlotLockHandler::OnCreate();
    SwitchGettings(false);
    m_zoomOutHandler->SetTaget(&GetTransform()).OnComplete({this, &UmberBoxLock::PlayStorageAnimation});
}

void UmberBoxLock::InitView() {
    SlotLockHandler::InitView();
    const auto found = std::ranges::find(m_params, Key, &UmberBoxInfo::PuzzleKey);
    // Points into `m_params`, so that list must not be resized or reassigned while the pointer is
    // in use.
    m_boxInfo = found == m_params.end() ? nullptr : &*found;
    // Without an entry for the key, `m_getters` stays as it was, and `PlayStorageAnimation` does
    // nothing.
    if (m_boxInfo) {
        m_getters = m_boxInfo->Gettings;
    }
}

void UmberBoxLock::TriggerOpenStorage() { m_zoomOutHandler->PlayAll(); }

void UmberBoxLock::PlayStorageAnimation() {
    if (!m_boxInfo) {
        return;
    }
    SwitchGettings(true);
    m_storage->SetTrigger(m_boxInfo->Parameter);
    PraxAudioManager::I()->PlaySoundOneShotMono(m_openSound);
    // An empty box has no item whose taking could move the puzzle on, so the step is made here.
    if (m_boxInfo->Gettings.empty()) {
        GetItemCompleted();
    }
}

void UmberBoxLock::OnCompleted() {
    // The base completes the puzzle before the closing sound is played.
    SlotLockHandler::OnCompleted();
    PraxAudioManager::I()->PlaySoundOneShotMono(m_closeSound);
}

void UmberBoxInfo::Reflect(TypeBuilder<UmberBoxInfo>& type) {
    type.Field("PuzzleKey", &UmberBoxInfo::PuzzleKey)
        .Field("Parameter", &UmberBoxInfo::Parameter)
        .Field("Gettings", &UmberBoxInfo::Gettings);
}

void UmberBoxLock::Reflect(TypeBuilder<UmberBoxLock>& type) {
    type.Field("m_zoomOutHandler", &UmberBoxLock::m_zoomOutHandler)
        .Field("m_storage", &UmberBoxLock::m_storage)
        .Field("m_params", &UmberBoxLock::m_params)
        .Field("m_openSound", &UmberBoxLock::m_openSound)
        .Field("m_closeSound", &UmberBoxLock::m_closeSound)
        .Operation("TriggerOpenStorage", &UmberBoxLock::TriggerOpenStorage);
}

}  // namespace Marlo::Puzzles
