/*
 * Adds a door picture to the reel lock by blending an open view over a shut one. `Display` either
 * jumps to a state or fades to it, and both ways end in the same closing step, which fixes both
 * alphas and then runs the callback.
 */
#include "puzzles/locks/StoreroomDoorLock.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "services/audio/PraxAudioManager.h"
#include "services/tween/UIHepler.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(StoreroomDoorLock, SlotLockHandler);

void StoreroomDoorLock::OnCreate() {
    SlotLockHandler::OnCreate();
    Display(false, false, {});
}

void StoreroomDoorLock::Display(bool isOpen, bool isTween, Action fnCompleted) {
    // Captures by value, because a fade calls it after `Display` has returned.
    const auto finish = [this, isOpen, fnCompleted] {
        UIHepler::SetCanvasGroupAlpha(m_open, isOpen ? 1 : 0, true);
        UIHepler::SetCanvasGroupAlpha(m_close, isOpen ? 0 : 1, true);
        fnCompleted();
    };
    if (!isTween) {
        finish();
        return;
    }
    // With the default times the fade waits 1 s and takes 0.5 s, so the callback comes after about
    // 1.5 s.
    const Tween fade = Tweens::Fade(*m_open, isOpen ? 1 : 0, m_time).SetDelay(m_delay).OnComplete({this, finish});
    if (isOpen) {
        m_open->SetAlpha(0);
        m_open->Owner().SetActive(true);
        // Tied to the start of the fade, so the sound is not heard during the delay.
        fade.OnStart({this, [this] { PraxAudioManager::I()->PlaySoundOneShotMono(m_openSound); }});
    } else {
        // The shut view must be there beneath the open one as that fades away.
        UIHepler::SetCanvasGroupAlpha(m_close, 1, true);
    }
}

void StoreroomDoorLock::Reflect(TypeBuilder<StoreroomDoorLock>& type) {
    type.Field("m_close", &StoreroomDoorLock::m_close)
        .Field("m_open", &StoreroomDoorLock::m_open)
        .Field("m_time", &StoreroomDoorLock::m_time)
        .Field("m_delay", &StoreroomDoorLock::m_delay)
        .Field("m_openSound", &StoreroomDoorLock::m_openSound)
        .Operation("TriggerBlackMask", &StoreroomDoorLock::TriggerBlackMask);
}

}  // namespace Marlo::Puzzles
