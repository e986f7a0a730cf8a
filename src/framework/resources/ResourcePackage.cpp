/*
 * Passes each entry of a list on to its unit, either for the whole unit or for one template, and
 * keeps a single loaded flag that both lists share.
 */
#include "framework/resources/ResourcePackage.h"

#include "framework/routines/RoutineManager.h"

namespace Orvin {

void ResourcePackage::Load() {
    for (const ResourceDefine& define : m_resources) {
        if (define.Type == ResourceUnit::All) {
            define.Unit->Load();
        } else {
            define.Unit->Load(define.Type);
        }
    }
    m_isLoaded = true;
}

Routine ResourcePackage::LoadAsync(Action callback) {
    m_isLoaded = false;
    // A copy, because the list can be changed through PreResources() while this routine is
    // suspended, and that would invalidate the loop's iterators.
    const std::vector<ResourceDefine> defines = m_preResources;
    for (const ResourceDefine& define : defines) {
        const bool isWhole = define.Type == ResourceUnit::All;
        const RoutineHandle loading =
            RoutineManager::I()->Run(isWhole ? define.Unit->LoadAsync() : define.Unit->LoadAsync(define.Type, {}));
        co_await loading;
    }
    m_isLoaded = true;
    callback();
}

void ResourcePackage::Clear() {
    for (const ResourceDefine& define : m_resources) {
        define.Unit->Clear();
    }
    m_isLoaded = false;
}

}  // namespace Orvin
