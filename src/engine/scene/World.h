#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Runtime.h"
#include "engine/scene/Component.h"

namespace Engine {

/// Owns every scene object, and runs the components' per-frame hooks and their destruction.
/// The game reaches it through `SceneObject`, `Component` and `Scenes`.
class World : public System {
public:
    World();

    static World& Get() { return Runtime::Service<World>(); }

    /// Each scene's roots hang under one hidden object, which is named after it. The first has no name, and holds
    /// what is kept across loads.
    const std::vector<std::unique_ptr<SceneObject>>& SceneHolders() const { return m_scenes; }
    SceneObject* FindScene(std::string_view name) const;
    /// Takes over a scene that has just been built, and runs its create and enable hooks.
    void AddScene(std::unique_ptr<SceneObject> holder);
    /// Takes over an object that has just been built, and runs its create and enable hooks.
    SceneObject& AddObject(std::unique_ptr<SceneObject> object, SceneObject* parent);
    /// Where a new root goes: the first scene that is loaded.
    SceneObject& DefaultScene() const;

    void StartUpdating(Component& component);
    void StopUpdating(Component& component);
    void Doom(SceneObject& object) { m_doomedObjects.emplace_back(&object); }
    void Doom(Component& component) { m_doomedComponents.emplace_back(&component); }

    void NotifyPause(bool isPaused);
    void NotifyFocus(bool hasFocus);
    /// Runs the quit hooks, then destroys everything.
    void Quit();

    void OnPhase(Phase phase) override;

private:
    static std::vector<Ref<Component>> ComponentsUnder(const SceneObject& object);
    static void Finish(const std::vector<Ref<Component>>& components);

    void Notify(const std::function<void(Component&)>& hook);
    void RunStarts();
    void RunUpdates(void (Component::*hook)());
    void DestroyDoomed();
    void CloseUpdateGaps();

    std::vector<std::unique_ptr<SceneObject>> m_scenes;
    std::vector<Component*> m_updating;  ///< In order of enabling; null where one was disabled this frame.
    bool m_hasUpdateGaps = false;
    std::vector<Ref<Component>> m_starting;
    std::vector<Ref<SceneObject>> m_doomedObjects;
    std::vector<Ref<Component>> m_doomedComponents;
};

}  // namespace Engine
