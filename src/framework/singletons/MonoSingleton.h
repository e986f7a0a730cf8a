#pragma once

#include <atomic>
#include <mutex>

#include "framework/Orvin.h"

namespace Orvin {

/// A component that exists once and survives scene loads. Register it with `REGISTER_TYPE(T, Component)`.
///
/// Destroying any `T` ends the singleton for the rest of the run, so hooks that run while the game quits must
/// check `I()` for none. An override of `OnCreate` or `OnDestroy` calls the one here.
template <class T, class Base = Component>
class MonoSingleton : public Base {
public:
    /// The active `T` in the loaded scenes, or else a new one. None once a `T` has been destroyed.
    static Ref<T> I() {
        State& state = Runtime::Service<State>();
        if (state.applicationIsQuitting) {
            return nullptr;
        }
        const std::scoped_lock lock(state.mutex);
        if (!state.instance) {
            state.instance = Scenes::FindComponent<T>();
        }
        if (!state.instance) {
            state.instance = &SceneObject::Create("(singleton) " + ShortTypeName(typeid(T))).AddComponent<T>();
        }
        return state.instance;
    }

    static bool HasCreated() { return Scenes::FindComponent<T>() != nullptr; }

protected:
    void OnCreate() override {
        Base::OnCreate();
        if (const Ref<T> instance = I()) {
            Scenes::KeepAcrossLoads(instance->Owner());
        }
    }

    void OnDestroy() override {
        Base::OnDestroy();
        Runtime::Service<State>().applicationIsQuitting = true;
    }

private:
    struct State {
        Ref<T> instance;
        std::recursive_mutex mutex;  ///< `OnCreate` asks for `I` while `I` is still adding the component.
        std::atomic<bool> applicationIsQuitting = false;
    };
};

/// A `MonoSingleton` that dies with its scene.
template <class T>
class SingleSceneMonoSingleton : public MonoSingleton<T> {
protected:
    void OnCreate() override {}
};

}  // namespace Orvin
