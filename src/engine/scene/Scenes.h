#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"

namespace Engine {

/// A scene on its way in or out. A routine can `co_await` it.
class SceneRequest {
public:
    bool IsDone() const { return m_isDone; }
    /// Stops at 0.9 while activation is not allowed.
    float Progress() const { return m_progress; }
    bool IsActivationAllowed() const { return m_isActivationAllowed; }
    void AllowActivation(bool isAllowed) { m_isActivationAllowed = isAllowed; }

    /// A load completes after the scene's create and start hooks. One that is unloaded half way, or whose scene is
    /// broken, is done without completing.
    Event<> Completed;
    /// Why the scene could not be built, with its file's name; empty otherwise. The one who asked reports it.
    const std::string& Error() const { return m_error; }

private:
    friend class SceneLoader;

    float m_progress = 0;
    std::string m_error;
    bool m_isActivationAllowed = true;
    bool m_isDone = false;
};

enum class SceneMode { Additive, Single };

/// The scenes, each loaded by name from "Scenes/NAME.scene.json".
namespace Scenes {

/// What is sent to the device ahead of a first frame goes up this many pixels a frame (a room's face is a million): a
/// scene built ahead once it has fetched all, a puzzle about to open. A larger picture goes a band of rows at a time.
constexpr std::int64_t PIXELS_SENT_PER_FRAME = 1 << 20;

bool Exists(std::string_view name);
/// A dormant copy, to look at: the roots are the result's children, and no hook runs. Throws a `ContentError`.
std::unique_ptr<SceneObject> Build(std::string_view name);
/// The objects appear in the next frame. A missing or broken scene throws a `ContentError`.
void Load(std::string_view name, SceneMode mode = SceneMode::Additive);
/// A missing scene throws; a broken one is done without completing, and its request tells why. It is built in the next
/// frame, or, while its activation is not allowed, over the next frames, a few components at a time; then each of
/// its components may fetch what it will show (`Component::OnBuilt`) over the frames after, and then, while it still
/// waits, send the pictures that they will draw to the device (`Component::AddShownPictures`), a share of each frame.
/// The scene activates once they have fetched and activation is allowed.
std::shared_ptr<SceneRequest> LoadInBackground(std::string_view name, SceneMode mode = SceneMode::Additive);
/// Destroys the scene's objects at the end of the frame, or cancels its load. Null when there is no such scene.
std::shared_ptr<SceneRequest> Unload(std::string_view name);
/// Cancels this one load if it has not activated yet, and leaves alone every other copy of its scene: a room may
/// still be shown while a copy of it is built ahead.
void Cancel(const SceneRequest& request);
/// Builds at once what is still to be built of this load, if it is in the background, so that it is built (or failed)
/// when this returns, as a scene built now would be, and has its components fetch what they have not fetched yet; its
/// activation goes on in the next frame.
void FinishBuilding(const SceneRequest& request);

bool IsLoaded(std::string_view name);
bool IsLoading(std::string_view name);
/// In the order of loading.
std::vector<std::string> LoadedNames();
/// Raised with the scene's name, after its create hooks.
Event<const std::string&>& Loaded();

std::vector<SceneObject*> Roots(std::string_view name);
/// The roots of every scene, and those kept across loads.
std::vector<SceneObject*> AllRoots();
/// Takes the object's root out of its scene, so that no unloading destroys it.
void KeepAcrossLoads(SceneObject& object);

/// The first active object whose path ends with `path`.
SceneObject* Find(std::string_view path, Inactive inactive = Inactive::Skip);

template <class T>
T* FindComponent(Inactive inactive = Inactive::Skip) {
    for (SceneObject* root : AllRoots()) {
        const bool isSearched = root->IsActive() || inactive == Inactive::Include;
        if (T* found = isSearched ? root->GetComponentInChildren<T>(inactive) : nullptr) {
            return found;
        }
    }
    return nullptr;
}

template <class T>
std::vector<T*> FindComponents(Inactive inactive = Inactive::Skip) {
    std::vector<T*> found;
    for (SceneObject* root : AllRoots()) {
        if (root->IsActive() || inactive == Inactive::Include) {
            std::ranges::copy(root->GetComponentsInChildren<T>(inactive), std::back_inserter(found));
        }
    }
    return found;
}

/// The main loop passes the window's news on to every active component.
void NotifyPause(bool isPaused);
void NotifyFocus(bool hasFocus);

}  // namespace Scenes
}  // namespace Engine
