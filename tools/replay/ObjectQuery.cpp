/*
 * Finds scene objects by path. The path is split at its slashes, each tree is walked from its
 * root, and every object reached is tested by matching the names backwards, up through its
 * parents. A number in brackets picks from what the path before it finds. The lookups for a single
 * object add the rule that a match must be unique.
 */
#include "replay/ObjectQuery.h"

#include <fmt/core.h>

#include <span>

#include "engine/scene/Scenes.h"
#include "replay/Arguments.h"

namespace Replay {
namespace {

using Engine::Inactive;
using Engine::SceneObject;
using Names = std::span<const std::string_view>;

bool NameFits(std::string_view name, std::string_view wanted) {
    // "Lamp" fits "Lamp" and "Lamp(Clone)", but not "Lamp2".
    return wanted == "*" || name == wanted || (name.starts_with(wanted) && name.substr(wanted.size()) == "(Clone)");
}

bool PathEndsWith(const SceneObject* object, Names names) {
    if (names.empty() || !object) {
        // Once the names are used up the object fits, however many parents are still above it.
        // Names left over above a root mean no match.
        return names.empty();
    }
    const Names above = names.first(names.size() - 1);
    if (names.back() == "**") {
        return PathEndsWith(object, above) || PathEndsWith(object->Parent(), names);
    }
    return NameFits(object->Name(), names.back()) && PathEndsWith(object->Parent(), above);
}

void Collect(SceneObject& object, Names names, Inactive inactive, std::vector<SceneObject*>& found) {
    // This leaves out everything below an inactive object too.
    if (inactive == Inactive::Skip && !object.IsActive()) {
        return;
    }
    if (PathEndsWith(&object, names)) {
        // A parent is added before its children, and this is the order that a number in brackets
        // counts in.
        found.push_back(&object);
    }
    for (SceneObject* child : object.Children()) {
        Collect(*child, names, inactive, found);
    }
}

SceneObject* OnlyOne(std::string_view path, Inactive inactive) {
    const std::vector<SceneObject*> found = FindObjects(path, inactive);
    if (found.size() > 1) {
        throw std::runtime_error(
            fmt::format("\"{}\" could be {} or {}", path, found[0]->FullPath(), found[1]->FullPath()));
    }
    return found.empty() ? nullptr : found.front();
}

}  // namespace

std::vector<SceneObject*> FindObjects(std::string_view path, Inactive inactive) {
    if (const std::size_t bracket = path.rfind('['); bracket != std::string_view::npos && path.ends_with(']')) {
        // For "Item[2]" the bracket is at 4 and the size is 7, so one character is taken from
        // position 5.
        const float number = ParseNumber(path.substr(bracket + 1, path.size() - bracket - 2));
        const std::vector<SceneObject*> all = FindObjects(path.substr(0, bracket), inactive);
        // Counting starts at 1. A number out of range finds nothing and does not throw.
        if (number < 1 || number > static_cast<float>(all.size())) {
            return {};
        }
        return {all[static_cast<std::size_t>(number) - 1]};
    }
    std::vector<std::string_view> names;
    do {
        names.push_back(path.substr(0, path.find('/')));
        // The name and its slash are dropped. The last name has no slash, so the minimum keeps
        // this within the path.
        path.remove_prefix(std::min(names.back().size() + 1, path.size()));
    } while (!path.empty());

    std::vector<SceneObject*> found;
    for (SceneObject* root : Engine::Scenes::AllRoots()) {
        Collect(*root, names, inactive, found);
    }
    return found;
}

SceneObject* FindActiveObject(std::string_view path) { return OnlyOne(path, Inactive::Skip); }

SceneObject* FindAnyObject(std::string_view path) {
    // Active objects come first, so an inactive one of the same path does not make it ambiguous.
    // Several active ones still throw.
    SceneObject* active = FindActiveObject(path);
    return active ? active : OnlyOne(path, Inactive::Include);
}

}  // namespace Replay
