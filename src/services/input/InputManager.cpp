/*
 * Answers click, drag, zoom and motion events: a click goes to the clickable components on the
 * object it hit and on that object's parents, while drags, zooms and gyro turns go to the camera.
 * Init registers the handlers, so nothing is heard before it has run. Locks are checked here, when
 * an event arrives, so the code that raises the events goes on following fingers during a lock.
 * The lock is an outright value plus a map of held bits, joined each time it is read.
 */
#include "services/input/InputManager.h"

#include <algorithm>

#include "engine/input/Clickable.h"
#include "engine/input/EventSystem.h"
#include "engine/input/RaycastResult.h"
#include "engine/render/Camera.h"
#include "services/camera/CameraController.h"
#include "services/events/DomainEvents.h"
#include "services/input/InputEvents.h"
#include "services/input/InputFX.h"
#include "services/input/LockType.h"
#include "services/input/MotionHandler.h"
#include "services/input/Touch.h"
#include "services/input/TouchHandler.h"
#include "services/save/DeviceCacher.h"
#include "services/views/ViewManager.h"

namespace Marlo::Inputs {

REGISTER_TYPE(InputSettings, Asset);

void InputSettings::Reflect(TypeBuilder<InputSettings>& type) {
    type.Field("MaximumTapTime", &InputSettings::MaximumTapTime)
        .Field("MaximumTapDistance", &InputSettings::MaximumTapDistance)
        .Field("DragRotateSpeed", &InputSettings::DragRotateSpeed)
        .Field("MobileZoomSpeed", &InputSettings::MobileZoomSpeed)
        .Field("MouseZoomSpeed", &InputSettings::MouseZoomSpeed);
}

REGISTER_TYPE(InputManager, Component);

void InputManager::Reflect(TypeBuilder<InputManager>& type) {
    type.Field("m_motionHandler", &InputManager::m_motionHandler)
        .Field("m_touchHandler", &InputManager::m_touchHandler)
        .Field("m_fxIngameClick", &InputManager::m_fxIngameClick)
        .Field("m_fxOutgameClick", &InputManager::m_fxOutgameClick)
        .Field("m_lockType", &InputManager::m_lockType)
        .Operation("TestMotion", &InputManager::TestMotion);
}

void InputManager::Init(bool isMotionEnabled) {
    // Called for its side effect alone: it creates an event system if there is no current one.
    eventSystem();
    DomainEvents::Register<ClickEvent>({this, &InputManager::OnClick});
    DomainEvents::Register<DragEvent>({this, &InputManager::OnDrag});
    DomainEvents::Register<DragEndEvent>({this, &InputManager::OnDragEnd});
    DomainEvents::Register<ZoomEvent>({this, &InputManager::OnZoom});
    DomainEvents::Register<ZoomEndEvent>({this, &InputManager::OnZoomEnd});
    DomainEvents::Register<MotionEvent>({this, &InputManager::OnMotionUpdate});
    // Set on the handler itself, since SetMotionControl would also save the value to the device
    // again.
    m_motionHandler->SetMotionEnabled(isMotionEnabled);

    Camera& camera = *ViewManager::I()->UIView().Camera();
    m_fxIngameClick.Init(Owner(), camera);
    m_fxOutgameClick.Init(Owner(), camera);
    SetInputFXMode(InputFXMode::Outgame);
}

const InputSettings* InputManager::Settings() {
    InputManager* manager = I();
    // Loaded on first use and then kept. While the pointer is still null, each call tries again.
    if (manager && !manager->m_settings) {
        manager->m_settings = Resources::Load<InputSettings>("Settings/InputSetting");
    }
    return manager ? manager->m_settings.get() : nullptr;
}

EventSystem& InputManager::eventSystem() {
    EventSystem* current = EventSystem::Current();
    return current ? *current : SceneObject::Create("EventSystem").AddComponent<EventSystem>();
}

void InputManager::SetMotionControl(bool isEnabled) {
    DeviceCacher::SaveMotion(isEnabled);
    m_motionHandler->SetMotionEnabled(isEnabled);
}

bool InputManager::IsMotionEnabled() const { return m_motionHandler->IsMotionEnabled(); }

void InputManager::SetInputFXMode(InputFXMode mode) {
    (mode == InputFXMode::Ingame ? m_fxOutgameClick : m_fxIngameClick).ClearPool();
    m_inputFXMode = mode;
}

RaycastResult InputManager::FindCastResult(const Touch& touch, int layerMask) {
    // Cached hits hold for one tick, as objects may have moved by the next.
    if (touch.updateTick != m_recordRaycastTick) {
        m_cachedHits.clear();
    }
    // Only lookups over all layers read or fill the cache. A masked result could be wrong for a
    // caller with another mask.
    if (layerMask == everything) {
        if (const auto cached = std::ranges::find(m_cachedHits, touch, &CachedHit::first);
            cached != m_cachedHits.end()) {
            return cached->second;
        }
    }
    EventSystem::RaycastAll(touch.position, m_hits);
    const auto hit = std::ranges::find_if(m_hits, [layerMask](const RaycastResult& each) {
        // The shift binds before the "and": layer 5 with mask 32 gives 32 >> 5 & 1 = 1, a match.
        // The mask -1 has every bit set, so it passes each layer. The first match in the order of
        // m_hits wins.
        return each.IsValid() && (layerMask >> each.object->Layer() & 1) != 0;
    });
    const RaycastResult result = hit == m_hits.end() ? RaycastResult() : *hit;
    if (layerMask == everything) {
        // A miss is stored too, so a touch on empty space is not cast again in the same tick.
        m_cachedHits.emplace_back(touch, result);
        m_recordRaycastTick = touch.updateTick;
    }
    return result;
}

LockType InputManager::LockType() const {
    Inputs::LockType lock = m_lockType;
    // An outright Click (1) and a holder's Drag (2) read as 3.
    for (const auto& [holder, bits] : m_held) {
        lock = lock | bits;
    }
    return lock;
}

void InputManager::UnLock() {
    m_lockType = LockType::None;
    m_held.clear();
}

LockType InputManager::Held(const void* holder) const {
    const auto found = m_held.find(holder);
    return found == m_held.end() ? LockType::None : found->second;
}

void InputManager::SetHeld(const void* holder, Inputs::LockType bits) {
    // An entry exists only while its holder holds something. Other bits replace the old ones, so a
    // caller that wants to add must join them first, as LockHold::Take does.
    if (bits == LockType::None) {
        m_held.erase(holder);
    } else {
        m_held[holder] = bits;
    }
}

void InputManager::OnClick(const ClickEvent& event) {
    if (HasAny(LockType(), LockType::Click)) {
        return;
    }
    // The whole chain is found first, because a handler may move its object.
    std::vector<Ref<IClickable>> chain;
    // Handlers on the hit object come first, then those of each parent up to the root.
    for (SceneObject* object = FindCastResult(event.Touch).object; object; object = object->Parent()) {
        std::ranges::copy(object->GetComponents<IClickable>(), std::back_inserter(chain));
    }
    for (IClickable* clickable : chain) {
        clickable->OnClick();
    }
    OnClicked.Invoke();
    PlayClickFX(InputFXEvent::Click, event.Touch.position);
}

void InputManager::OnDrag(const DragEvent& event) {
    if (CanMoveCamera(LockType::Drag)) {
        CameraController::I()->DragInput(event.RotationDelta);
    }
}

void InputManager::OnDragEnd(const DragEndEvent& event) {
    if (event.dragDelta > Settings()->MaximumTapDistance) {
        PlayClickFX(InputFXEvent::DragEnd, event.Touch.position);
    }
}

void InputManager::OnZoom(const ZoomEvent& event) {
    if (CanMoveCamera(LockType::Zoom)) {
        CameraController::I()->ZoomCamera(event.ZoomDelta);
    }
}

void InputManager::OnZoomEnd(const ZoomEndEvent& event) { PlayClickFX(InputFXEvent::ZoomEnd, event.Touch.position); }

void InputManager::OnMotionUpdate(const MotionEvent& event) {
    // Unlike drag and zoom, the gyro ignores the effects mode and needs an opaque panoramic view.
    // A CameraRotate lock is 10 = 2 + 8, so it stops drags and the gyro but not zoom.
    if (!HasAny(LockType(), LockType::Motion) && ViewManager::I()->PanoramicView().Opaque()) {
        CameraController::I()->GyroInput(event.RotationDelta);
    }
}

}  // namespace Marlo::Inputs
