#pragma once

#include <vector>

#include "services/Marlo.h"

namespace Marlo {

/// The components on and below an object, as handles that may be kept.
template <class T>
std::vector<Ref<T>> FindRefs(const SceneObject& root, Inactive inactive = Inactive::Skip) {
    const std::vector<T*> found = root.GetComponentsInChildren<T>(inactive);
    return {found.begin(), found.end()};
}

}  // namespace Marlo
