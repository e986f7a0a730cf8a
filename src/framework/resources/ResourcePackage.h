#pragma once

#include "framework/resources/ResourceUnit.h"

namespace Orvin {

/// One template of a unit by its type key, or the whole unit by `ResourceUnit::All`.
struct ResourceDefine {
    Ref<ResourceUnit> Unit;
    std::string Type;
};

/// Two lists of things to load: the main one at once, and the preloads in the background.
class ResourcePackage : public Object {
public:
    std::vector<ResourceDefine>& Resource() { return m_resources; }
    std::vector<ResourceDefine>& PreResources() { return m_preResources; }
    bool IsLoaded() const { return m_isLoaded; }

    /// The main list.
    virtual void Load();
    /// The preloads, as a routine for the caller to run.
    Routine LoadAsync(Action callback);
    /// Clears the units of the main list.
    virtual void Clear();

protected:
    std::vector<ResourceDefine> m_resources;
    std::vector<ResourceDefine> m_preResources;

private:
    bool m_isLoaded = false;
};

}  // namespace Orvin
