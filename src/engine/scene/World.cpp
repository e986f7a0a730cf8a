/*
 * Owns the scene trees and drives component hooks by frame phase. Components that are enabled
 * enter an update list and, until their first start, a start queue; each update pass is preceded
 * by a run of that queue. Doomed objects and components only gather in lists until the Destroy
 * phase or Quit, which runs their last hooks and then frees them. Hooks may enable, disable, add
 * or doom things while a list is being walked, and the index loops, null slots and swapped-out
 * lists are there for that.
 */
#include "engine/scene/World.h"

#include "engine/core/Log.h"

namespace Engine {

// The nameless first holder must exist from the start: DefaultScene falls back on it and searches
// from the second entry.
World::World() { AddScene(std::make_unique<SceneObject>("")); }

SceneObject* World::FindScene(std::string_view name) const {
    const auto found = std::ranges::find(m_scenes, name, &SceneObject::Name);
    return found == m_scenes.end() ? nullptr : found->get();
}

void World::AddScene(std::unique_ptr<SceneObject> holder) {
    holder->m_isScene = true;
    // The holder is in the list before its hooks run, so a hook can already find the scene by
    // name.
    m_scenes.emplace_back(std::move(holder))->RefreshActive();
}

SceneObject& World::AddObject(std::unique_ptr<SceneObject> object, SceneObject* parent) {
    SceneObject& added = (parent ? *parent : DefaultScene()).Adopt(std::move(object));
    added.RefreshActive();
    return added;
}

SceneObject& World::DefaultScene() const {
    const auto loaded =
        std::find_if(m_scenes.begin() + 1, m_scenes.end(), [](const auto& scene) { return !scene->IsDoomed(); });
    return loaded == m_scenes.end() ? *m_scenes.front() : **loaded;
}

// The slot remembers the index in m_updating, so StopUpdating needs no search. A component
// disabled before its start is queued again here when it is next enabled.
void World::StartUpdating(Component& component) {
    component.m_updateSlot = m_updating.size();
    m_updating.push_back(&component);
    if (!component.m_isStarted) {
        m_starting.emplace_back(&component);
    }
}

// The component must be listed. Its slot is nulled and not erased, because RunUpdates may be
// walking the list and the other components' slots must stay valid.
void World::StopUpdating(Component& component) {
    m_updating[std::exchange(component.m_updateSlot, Component::NOT_LISTED)] = nullptr;
    m_hasUpdateGaps = true;
}

void World::NotifyPause(bool isPaused) {
    Notify([isPaused](Component& component) { component.OnApplicationPause(isPaused); });
}

void World::NotifyFocus(bool hasFocus) {
    Notify([hasFocus](Component& component) { component.OnApplicationFocus(hasFocus); });
}

void World::Quit() {
    Notify(&Component::OnApplicationQuit);
    // The destroy hooks may make new objects, and those must go too.
    while (m_scenes.size() > 1 || m_scenes.front()->ChildCount() > 0) {
        // Index 0 is left out: the first holder stays, and only its children go.
        for (std::size_t i = m_scenes.size() - 1; i > 0; --i) {
            m_scenes[i]->Destroy();
        }
        for (SceneObject* kept : m_scenes.front()->Children()) {
            kept->Destroy();
        }
        DestroyDoomed();
    }
}

void World::OnPhase(Phase phase) {
    switch (phase) {
        case Phase::Start:
            RunStarts();
            break;
        case Phase::Update:
            RunStarts();  // For those that input has just enabled.
            RunUpdates(&Component::OnUpdate);
            break;
        case Phase::LateUpdate:
            RunStarts();
            RunUpdates(&Component::OnLateUpdate);
            break;
        case Phase::Destroy:
            DestroyDoomed();
            // Comes after the destruction so that gaps made by it are closed in the same phase.
            CloseUpdateGaps();
            break;
        default:
            break;
    }
}

std::vector<Ref<Component>> World::ComponentsUnder(const SceneObject& object) {
    const std::vector<Component*> components = object.GetComponentsInChildren<Component>(Inactive::Include);
    return {components.begin(), components.end()};
}

// Disables all the components before the first OnDestroy runs. The m_isFinished flag lets
// overlapping lists through: a component doomed both by itself and with its object is finished
// once.
void World::Finish(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> finishing;
    for (Component* component : components) {
        if (component && !std::exchange(component->m_isFinished, true)) {
            finishing.push_back(component);
        }
    }
    for (Component* component : finishing) {
        component->Disable();
    }
    for (Component* component : finishing) {
        if (component->m_isCreated) {
            RunLogged(component, [&] { component->OnDestroy(); });
        }
    }
}

void World::Notify(const std::function<void(Component&)>& hook) {
    for (std::size_t i = 0; i < m_scenes.size(); ++i) {
        for (Component* component : m_scenes[i]->GetComponentsInChildren<Component>()) {
            RunLogged(component, [&] { hook(*component); });
        }
    }
}

void World::RunStarts() {
    for (std::size_t i = 0; i < m_starting.size(); ++i) {  // A start hook may enable others.
        Component* component = m_starting[i];
        // The flag is set before the hook, so a component queued twice, or enabled again from its
        // own OnStart, still starts once.
        if (component && component->m_isRunning && !std::exchange(component->m_isStarted, true)) {
            RunLogged(component, [&] { component->OnStart(); });
        }
    }
    m_starting.clear();
}

void World::RunUpdates(void (Component::*hook)()) {
    // The count is fixed up front, so a component enabled by one of these hooks waits for a later
    // pass, after RunStarts has reached it.
    for (std::size_t i = 0, count = m_updating.size(); i < count; ++i) {
        if (Component* component = m_updating[i]; component && component->m_isStarted) {
            RunLogged(component, [&] { (component->*hook)(); });
        }
    }
}

void World::DestroyDoomed() {
    while (!m_doomedObjects.empty() || !m_doomedComponents.empty()) {
        // Taking the lists out lets hooks doom more things without disturbing this round; the
        // outer loop then picks those up.
        const std::vector<Ref<SceneObject>> objects = std::exchange(m_doomedObjects, {});
        const std::vector<Ref<Component>> components = std::exchange(m_doomedComponents, {});

        // Every hook runs before anything is freed, so the dying can still reach each other.
        Finish(components);
        for (SceneObject* object : objects) {
            if (object) {
                Finish(ComponentsUnder(*object));
            }
        }

        for (const Ref<Component>& component : components) {
            if (component) {
                component->Owner().Discard(*component);
            }
        }
        for (const Ref<SceneObject>& object : objects) {
            // The reference may have gone null when an ancestor earlier in the list was freed.
            if (!object) {
                continue;
            }
            Finish(ComponentsUnder(*object));  // A hook may have moved something into it.
            if (object->m_isScene) {
                std::erase_if(m_scenes, [holder = object.Get()](const auto& scene) { return scene.get() == holder; });
            } else {
                object->Detach();
            }
        }
    }
}

void World::CloseUpdateGaps() {
    if (std::exchange(m_hasUpdateGaps, false)) {
        std::erase(m_updating, nullptr);
        // Slots must match the closed-up list: when [A, null, C] becomes [A, C], C's slot goes
        // from 2 to 1.
        for (std::size_t slot = 0; slot < m_updating.size(); ++slot) {
            m_updating[slot]->m_updateSlot = slot;
        }
    }
}

}  // namespace Engine
