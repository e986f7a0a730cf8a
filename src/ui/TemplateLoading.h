#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/extensions/SceneExtensions.h"
#include "services/loading/LoadManager.h"

namespace Marlo::UI {

/// Copies a template under `parent`, and puts the whole copy in the parent's layer, so that its colliders and
/// renderers are seen by the parent's camera without each template naming the layer.
inline SceneObject& AddTemplateChild(SceneObject& parent, const Template& source) {
    SceneObject& copy = ExtensionMethods::AddChild(parent, source);
    ExtensionMethods::ChangeLayer(copy, parent.Layer(), true);
    return copy;
}

/// Queues a template, copies it under `parent`, and hands over the `T` on its root. It never calls back when the
/// template is missing or the parent has gone by then. `onArrived` runs when the template is there, before the copy
/// is made, so it runs even when making the copy fails.
template <class T>
void LoadChild(const std::string& path, SceneObject& parent, Callback<void(T&)> onLoaded, Action onArrived = {}) {
    const auto create = [&parent, onLoaded, onArrived](const std::shared_ptr<Template>& resource) {
        onArrived();
        onLoaded(*Ref<T>(AddTemplateChild(parent, *resource).template GetComponent<T>()));
    };
    LoadManager::I()->Load<Template>(path, {&parent, create});
}

/// A template, or a picture that one names.
struct ContentToRead {
    std::string Path;
    bool IsPicture = false;

    bool operator==(const ContentToRead&) const = default;
};

/// The templates that the template at `path` places, those that they place, and so on, each after those that it
/// places and after the pictures that it names, and `path` last: the order in which loading each one in turn finds
/// what it needs loaded. It reads only the files, found in `folders` (`Resources::Folders`), so it may run on a worker;
/// one that is missing or broken is left out, for its load tells of it.
std::vector<ContentToRead> TemplatesPlacedFirst(const std::string& path, std::vector<Path> folders);

/// Destroys the object of a loaded template, if there is one, and frees what only it used.
template <class T>
void UnloadChild(Ref<T>& loaded) {
    if (loaded) {
        std::exchange(loaded, nullptr)->Owner().Destroy();
        Resources::ReleaseUnused();
    }
}

}  // namespace Marlo::UI
