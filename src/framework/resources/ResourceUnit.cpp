/*
 * Keeps a list of type keys with their paths and fills in the template objects, at once or over
 * time. The routine for the whole unit awaits the one for a single key, entry by entry, and sets
 * the loaded flag last.
 */
#include "framework/resources/ResourceUnit.h"

namespace Orvin {

void ResourceUnit::Add(const std::string& type, const std::string& path) {
    if (!Find(type)) {
        m_resources.emplace_back(type, ResourceObject{path});
    }
}

void ResourceUnit::Remove(const std::string& type) {
    std::erase_if(m_resources, [&](const auto& entry) { return entry.first == type; });
}

void ResourceUnit::Replace(const std::string& type, const std::string& path) {
    // Add leaves an existing key alone, so the old entry has to go first. The new one lands at the
    // end of the list without an object.
    Remove(type);
    Add(type, path);
}

void ResourceUnit::Load() {
    if (!m_isLoaded) {
        for (auto& [type, resource] : m_resources) {
            Load(resource);
        }
        m_isLoaded = true;
    }
}

Routine ResourceUnit::LoadAsync(Action callback) {
    if (m_isLoaded) {
        callback();
        return {};
    }
    // Kept in the member because LoadAsync() takes no argument and calls it from there.
    m_callback = std::move(callback);
    return LoadAsync();
}

Routine ResourceUnit::LoadAsync() {
    LoadStart();
    const auto total = static_cast<float>(m_resources.size());
    // Counts by index and copies the key, since entries may be added or removed during the wait.
    // With four entries the progress reads 0, 0.25, 0.5 and 0.75.
    for (std::size_t index = 0; index < m_resources.size(); ++index) {
        const std::string type = m_resources[index].first;
        OnLoadProgress.Invoke(index / total);
        co_await ResourceUnit::LoadAsync(type, {});
    }
    // The callback and the listeners of OnLoadComplete run before the flag is set, so on a first
    // load they still see IsLoaded() as false.
    m_callback();
    LoadComplete();
    m_isLoaded = true;
}

void ResourceUnit::Load(const std::string& type) {
    if (ResourceObject* resource = Find(type)) {
        Load(*resource);
    }
}

Routine ResourceUnit::LoadAsync(std::string type, Action callback) {
    if (const ResourceObject* wanted = Find(type)) {
        const auto request = Resources::LoadInBackground<Template>(m_root + wanted->Path);
        co_await request;
        request->LogError();
        if (ResourceObject* resource = Find(type)) {  // The entries may have changed meanwhile.
            resource->Obj = request->Result();
        }
    }
    callback();
}

void ResourceUnit::Clear() {
    for (auto& [type, resource] : m_resources) {
        resource.Obj = nullptr;
    }
    m_isLoaded = false;
}

void ResourceUnit::Load(ResourceObject& resource) { resource.Obj = Resources::Load<Template>(m_root + resource.Path); }

// The result points into the vector, so adding or removing entries invalidates it.
ResourceObject* ResourceUnit::Find(const std::string& type) {
    const auto found = std::ranges::find_if(m_resources, [&](const auto& entry) { return entry.first == type; });
    return found == m_resources.end() ? nullptr : &found->second;
}

}  // namespace Orvin
