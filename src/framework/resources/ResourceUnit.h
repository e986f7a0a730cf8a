#pragma once

#include "framework/util/EnumHelper.h"

namespace Orvin {

struct ResourceObject {
    std::string Path;            ///< Below the unit's root.
    std::shared_ptr<Asset> Obj;  ///< None while it is not loaded.
};

/// A named set of shipped templates, one for each type key. A path that names no template stays empty, silently.
class ResourceUnit : public Object {
public:
    /// The type key that stands for the whole unit.
    static constexpr const char* All = "RESOURCE_UNIT_ALL";

    std::string Name;
    // Raised by the routine that loads the whole unit. Progress comes before each template, so it never reaches 1.
    Event<> OnLoadStart;
    Event<> OnLoadComplete;
    Event<float> OnLoadProgress;

    /// One entry for each member of `T`. `root` goes directly in front of every path.
    template <NamedEnum T>
    void Initialize(std::string root) {
        m_root = std::move(root);
        m_resources.clear();
        for (const std::string& member : EnumHelper::GetStrings<T>()) {
            Add(member, member);
        }
        Name = ShortTypeName(typeid(T));
    }

    /// A key that exists keeps its path.
    virtual void Add(const std::string& type, const std::string& path);
    void Remove(const std::string& type);
    void Replace(const std::string& type, const std::string& path);

    bool IsLoaded() const { return m_isLoaded; }
    /// Loads the whole unit, unless it is loaded.
    void Load();
    /// The same as a routine for the caller to run; a loaded unit calls back at once.
    Routine LoadAsync(Action callback);
    /// Loads the whole unit, loaded or not.
    virtual Routine LoadAsync();
    /// One template. These leave `IsLoaded` as it is.
    void Load(const std::string& type);
    virtual Routine LoadAsync(std::string type, Action callback);
    /// Drops the templates and keeps the entries.
    void Clear();

    /// None when the key or its object is absent. An object of another class throws `std::bad_cast`.
    template <class T = Template>
    std::shared_ptr<T> Get(const std::string& type) {
        const ResourceObject* resource = Find(type);
        return resource && resource->Obj ? std::shared_ptr<T>(resource->Obj, &dynamic_cast<T&>(*resource->Obj))
                                         : nullptr;
    }
    template <class T = Template, NamedEnum Key>
    std::shared_ptr<T> Get(Key type) {
        return Get<T>(EnumName(type));
    }
    template <NamedEnum Key>
    void Load(Key type) {
        Load(EnumName(type));
    }

protected:
    virtual void Load(ResourceObject& resource);
    void LoadStart() const { OnLoadStart.Invoke(); }
    void LoadComplete() const { OnLoadComplete.Invoke(); }
    ResourceObject* Find(const std::string& type);

    std::vector<std::pair<std::string, ResourceObject>> m_resources;  ///< By type key, in order of adding.
    Action m_callback;
    bool m_isLoaded = false;
    std::string m_root;
};

}  // namespace Orvin
