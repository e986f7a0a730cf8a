#pragma once

#include <map>
#include <string>
#include <vector>

#include "services/Marlo.h"

namespace Marlo::Panoramics {

template <class T>
struct BlackboardEntry {
    std::string Key;
    T Value;

    static void Reflect(TypeBuilder<BlackboardEntry>& type) {
        type.Field("Key", &BlackboardEntry::Key).Field("Value", &BlackboardEntry::Value);
    }
};

/// Content names the class as well, as in "Stare:StreetNPCStare".
using BlackboardContent = BlackboardEntry<Ref<Component>>;
using BlackboardContentStr = BlackboardEntry<std::string>;
using BlackboardEvents = BlackboardEntry<ContentEvent<>>;

/// The things of a scene that a graph refers to by key. A lookup throws before `Init`, and for an unknown key.
class StreetNPCBlackboard {
public:
    std::vector<BlackboardContent> Contents;
    std::vector<BlackboardContentStr> ContentsStr;
    std::vector<BlackboardEvents> ContentsEvent;

    void Init();
    /// None when it is no `T`.
    template <class T>
    Ref<T> Get(const std::string& key) const {
        return dynamic_cast<T*>(GetComponent(key));
    }
    /// Empty for an empty key.
    std::string GetString(const std::string& key) const;
    const ContentEvent<>& GetEvent(const std::string& key) const;

    static void Reflect(TypeBuilder<StreetNPCBlackboard>& type);

private:
    template <class T>
    using Index = std::map<std::string, const T*>;

    Component* GetComponent(const std::string& key) const;
    template <class T>
    const T& Find(const Index<T>& index, const std::string& key) const;

    Index<Ref<Component>> m_contentsMap;
    Index<std::string> m_contentsMapStr;
    Index<ContentEvent<>> m_contentsMapEvent;
    bool m_isInitialized = false;
};

}  // namespace Marlo::Panoramics
