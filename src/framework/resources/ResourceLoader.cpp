/*
 * Runs the load routines of units in order and remembers each finished unit, so that a later
 * request skips it until the list is emptied.
 */
#include "framework/resources/ResourceLoader.h"

namespace Orvin {

REGISTER_TYPE(ResourceLoader, Component);

void ResourceLoader::Load(std::vector<Ref<ResourceUnit>> resources, Action callback) {
    StartRoutine(LoadAsync(std::move(resources), std::move(callback)));
}

void ResourceLoader::ClearResource() {
    // The list is emptied before the first unit is cleared, so the loop walks a detached copy.
    for (ResourceUnit* unit : std::exchange(m_resources, {})) {
        if (unit) {
            unit->Clear();
        }
    }
}

void ResourceLoader::Clear() {
    OnLoading.Clear();
    OnUnloading.Clear();
    ClearResource();
}

Routine ResourceLoader::LoadAsync(std::vector<Ref<ResourceUnit>> resources, Action callback) {
    OnLoading.Invoke(m_text);
    for (const Ref<ResourceUnit>& unit : resources) {
        if (std::count(m_resources.begin(), m_resources.end(), unit) == 0) {
            co_await StartRoutine(unit->LoadAsync());
            // Recorded only once its routine has ended; a unit named twice in one request is found
            // here the second time and skipped.
            m_resources.push_back(unit);
        }
    }
    callback();
    OnUnloading.Invoke();
}

}  // namespace Orvin
