#pragma once

#include "framework/resources/ResourceUnit.h"
#include "framework/singletons/MonoSingleton.h"

namespace Orvin {

/// Loads units one after another, and each only once until it is cleared.
class ResourceLoader : public MonoSingleton<ResourceLoader> {
public:
    Event<const std::string&> OnLoading;  ///< At the start of a load, with the text to show.
    Event<> OnUnloading;                  ///< At its end, after the callback.

    void SetText(std::string text) { m_text = std::move(text); }
    void Load(ResourceUnit& resource, Action callback) { Load({&resource}, std::move(callback)); }
    void Load(std::vector<Ref<ResourceUnit>> resources, Action callback);
    /// Clears and forgets the units that it has loaded.
    void ClearResource();
    /// That, and drops every listener.
    void Clear();

private:
    Routine LoadAsync(std::vector<Ref<ResourceUnit>> resources, Action callback);

    std::string m_text = "Loading...";
    std::vector<Ref<ResourceUnit>> m_resources;
};

}  // namespace Orvin
