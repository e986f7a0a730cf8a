#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Routine.h"
#include "engine/scene/SceneObject.h"

namespace Engine {

class Texture;

/// A piece of behaviour on a scene object. The constructor only sets defaults: the object, the fields from
/// content and the other components are there from `OnCreate` on.
class Component : public Object {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    SceneObject& Owner() const { return *m_owner; }
    Transform& GetTransform() const { return m_owner->GetTransform(); }
    std::string Describe() const override;

    bool IsEnabled() const { return m_isEnabled; }
    void SetEnabled(bool isEnabled);
    bool IsActiveAndEnabled() const { return m_isEnabled && m_owner && m_owner->IsActive(); }
    /// Removes the component at the end of the frame. `Owner().Destroy()` destroys the whole object.
    void Remove();

    template <class T>
    T* GetComponent() const {
        return m_owner->GetComponent<T>();
    }
    template <class T>
    T* GetComponentInParent() const {
        return m_owner->GetComponentInParent<T>();
    }
    template <class T>
    T* GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return m_owner->GetComponentInChildren<T>(inactive);
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return m_owner->GetComponentsInChildren<T>(inactive);
    }

    /// Runs the routine to its first wait. It dies silently when the object is deactivated or destroyed, and on
    /// an inactive object it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    /// Calls `action` after `seconds` of game time, also while the object is inactive, but never once the
    /// component is destroyed. So the action may capture `this`.
    void CallAfter(float seconds, Action action, std::string name = {});
    void CallRepeating(float firstDelay, float interval, Action action, std::string name = {});
    /// Cancels the timed calls of that name.
    void CancelCalls(std::string_view name);
    void CancelAllCalls();
    bool HasCall(std::string_view name) const;

    static void Reflect(TypeBuilder<Component>& type);

protected:
    /// Once, when the object is first active, even if the component is disabled.
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    /// Once, before the first update.
    virtual void OnStart() {}
    virtual void OnUpdate() {}
    virtual void OnLateUpdate() {}
    /// Also when an ancestor is deactivated, and before `OnDestroy`.
    virtual void OnDisable() {}
    /// Active or not, provided that `OnCreate` has run. References to the dying objects still work.
    virtual void OnDestroy() {}
    /// The object or one of its ancestors got another parent.
    virtual void OnParentChanged() {}
    virtual void OnApplicationPause(bool /*isPaused*/) {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    /// Before anything is destroyed.
    virtual void OnApplicationQuit() {}
    /// When a scene that holds it has been built in the background, before any of it is created: a place to start
    /// loading what it will show, so that the pictures decode while the scene waits. It must change nothing else.
    /// Each call loads one thing at most, and gives true once there is nothing left; until then it is called again,
    /// so that a scene built ahead loads a few things in each frame.
    virtual bool OnBuilt() { return true; }
    /// Once it has fetched what it will show: the pictures that it will draw, so that a scene built ahead can send
    /// them to the device in the frames before it appears. It must change nothing.
    virtual void AddShownPictures(std::vector<const Texture*>&) const {}

private:
    friend class SceneObject;
    friend class SceneLoader;
    friend class World;

    static constexpr std::size_t NOT_LISTED = static_cast<std::size_t>(-1);

    void Create();
    /// Runs the hooks that bring the component in line with its own and its object's flags.
    void Refresh();
    void Disable();

    SceneObject* m_owner = nullptr;
    std::size_t m_updateSlot = NOT_LISTED;
    bool m_isEnabled = true;
    bool m_isCreated = false;
    bool m_isRunning = false;  ///< Between `OnEnable` and `OnDisable`.
    bool m_isStarted = false;
    bool m_hasRoutines = false;
    bool m_isFinished = false;  ///< Destruction has begun, so it is never enabled again.
};

}  // namespace Engine
