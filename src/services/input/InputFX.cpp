/*
 * Shows particle effects at touch points and reuses them. The handler decides whether an event is
 * shown, takes an effect from its pool and plays it; when the particles stop, the effect calls
 * Recycle, which queues it again. Init has to come before Play, since it sets the pool and the
 * camera.
 */
#include "services/input/InputFX.h"

#include <utility>

#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "framework/pools/ObjectPool.h"

namespace Marlo::Inputs {

REGISTER_TYPE(InputFX, Component);

void InputFX::OnCreate() {
    GetComponent<ParticleSystem>()->OnStopped.Add({this, [this] { m_onRecycle.Invoke(*this); }});
}

void InputFX::Play(Vec3 worldPoint) {
    GetTransform().SetPosition(worldPoint);
    GetComponent<ParticleSystem>()->Play();
}

InputFXObjPool::InputFXObjPool(InputFX* asset, int initialSize, SceneObject* parent)
    : ObjectPool(asset, parent), MaxInitializeCount(initialSize) {
    Spawn(initialSize);
}

InputFX* InputFXObjPool::Get() {
    if (m_pool.empty()) {
        // The pool grows only on demand: from a start size of 0, the first call raises the count
        // to 2.
        MaxInitializeCount += DEFAULT_SPAWN_SIZE;
        Spawn(DEFAULT_SPAWN_SIZE);
    }
    InputFX* effect = m_pool.front();
    m_pool.pop_front();
    effect->RegisterRecycle({this, &InputFXObjPool::Recycle});
    return effect;
}

void InputFXObjPool::Recycle(InputFX& effect) {
    effect.Owner().SetParent(m_root);
    // Get registers anew for each loan. If this stayed, the second round would queue the same
    // effect twice.
    effect.UnregisterRecycle({this, &InputFXObjPool::Recycle});
    m_pool.emplace_back(&effect);
}

void InputFXObjPool::Clear() {
    // The queue is emptied before anything is destroyed. Effects still playing are not in it and
    // survive.
    for (InputFX* effect : std::exchange(m_pool, {})) {
        effect->Owner().Destroy();
    }
}

void InputFXHandler::Reflect(TypeBuilder<InputFXHandler>& type) { type.Field("Base", &InputFXHandler::Base); }

void InputFXHandler::Init(SceneObject& root, Camera& camera) {
    m_pool = std::make_shared<InputFXObjPool>(&*Base, POOL_START_SIZE, &root);
    m_camera = &camera;
}

void InputFXHandler::Play(InputFXEvent event, Vec2 screenPoint) {
    // Click shows in Default and Panoramic, DragEnd only in Default, and ZoomEnd in no state.
    const bool isShown = event == InputFXEvent::Click
                             ? m_state != InputFXState::Painting
                             : event == InputFXEvent::DragEnd && m_state == InputFXState::Default;
    if (isShown) {
        m_pool->Get()->Play(m_camera->ScreenToWorldPoint({screenPoint, 0}));
    }
}

void InputFXHandler::ClearPool() {
    if (m_pool) {
        m_pool->Clear();
    }
}

}  // namespace Marlo::Inputs
