#pragma once

#include <string_view>
#include <vector>

#include "engine/scene/SceneObject.h"

namespace Replay {

/// The objects whose path ends with `path`, in hierarchy order. "(Clone)" may be left out of a name, "*" stands
/// for any one name, and "**" for any number of them. "[2]" at the end keeps only the second match.
std::vector<Engine::SceneObject*> FindObjects(std::string_view path, Engine::Inactive inactive);

/// The one active object of that path, or null. Throws when there are several.
Engine::SceneObject* FindActiveObject(std::string_view path);
/// The same, but when none is active an inactive one will do.
Engine::SceneObject* FindAnyObject(std::string_view path);

}  // namespace Replay
