#pragma once

#include <memory>

#include "framework/pools/ObjectPool.h"
#include "services/Marlo.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Marlo::Inputs {

enum class InputFXEvent { Click, DragEnd, ZoomEnd };
enum class InputFXState { Default, Panoramic, Painting };
enum class InputFXMode { Ingame, Outgame };

/// The puff of particles that marks a touch.
class InputFX : public Component {
public:
    using Recycler = Callback<void(InputFX&)>;

    void Play(Vec3 worldPoint);
    /// Called when the particles have gone.
    void RegisterRecycle(Recycler callback) { m_onRecycle.Add(std::move(callback)); }
    void UnregisterRecycle(const Recycler& callback) { m_onRecycle.Remove(callback); }

protected:
    void OnCreate() override;

private:
    Event<InputFX&> m_onRecycle;
};

/// Effects that find their own way back when they have played.
class InputFXObjPool : public ObjectPool<InputFX>, public Object {
public:
    static constexpr int DEFAULT_SPAWN_SIZE = 2;

    InputFXObjPool(InputFX* asset, int initialSize, SceneObject* parent);

    InputFX* Get() final;
    void Recycle(InputFX& effect) final;
    /// Destroys the idle effects.
    void Clear();

    int MaxInitializeCount;
};

/// Plays one kind of effect, where the event and its state allow it.
class InputFXHandler {
public:
    static constexpr int POOL_START_SIZE = 0;

    Ref<InputFX> Base;

    /// Throws without a `Base`.
    void Init(SceneObject& root, Camera& camera);
    void SetState(InputFXState state) { m_state = state; }
    void Play(InputFXEvent event, Vec2 screenPoint);
    void ClearPool();

    static void Reflect(TypeBuilder<InputFXHandler>& type);

private:
    std::shared_ptr<InputFXObjPool> m_pool;
    Ref<Camera> m_camera;
    InputFXState m_state = InputFXState::Default;
};

}  // namespace Marlo::Inputs
