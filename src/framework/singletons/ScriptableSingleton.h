#pragma once

#include "framework/singletons/AssetUtil.h"

namespace Orvin {

namespace Detail {

template <class T>
struct SettingsInstance {
    std::shared_ptr<T> instance;
};

/// The run's one `T`, which `T().CreateInstance()` makes on first use.
template <class T>
T& InstanceOf() {
    std::shared_ptr<T>& instance = Runtime::Service<SettingsInstance<T>>().instance;
    if (!instance) {
        instance = T().CreateInstance();
    }
    return *instance;
}

template <class T>
void ForgetInstanceOf() {
    Runtime::Service<SettingsInstance<T>>().instance.reset();
}

}  // namespace Detail

/// The one settings asset of its type, loaded on first use. Register it with `REGISTER_TYPE(T, Asset)`.
template <class T>
class ScriptableSingleton : public Asset {
public:
    /// A missing resource is no error: the asset then has its defaults.
    static T& I() { return Detail::InstanceOf<T>(); }
    static void Load() { I(); }
    /// Forgets the instance, so that the next `I` loads it again.
    static void Unload() { Detail::ForgetInstanceOf<T>(); }

    std::shared_ptr<T> CreateInstance() const { return AssetUtil::LoadOrCreateAsset<T>(AssetPath()); }
    virtual std::string AssetPath() const = 0;
};

/// The same for a settings asset that lies in "Settings/" under the name of its class.
template <class T>
class OrvinScriptableSingleton : public Asset {
public:
    static T& I() { return Detail::InstanceOf<T>(); }
    static void Load() { I(); }
    static void Unload() { Detail::ForgetInstanceOf<T>(); }

    std::shared_ptr<T> CreateInstance() const { return AssetUtil::LoadOrCreateAsset<T>(AssetPath()); }
    static std::string AssetPath() { return "Settings/" + ShortTypeName(typeid(T)); }
};

}  // namespace Orvin

/// A settings asset for authoring tools. The running game never has one.
template <class T>
class EditorScriptableSingleton : public Engine::Asset {
public:
    static std::shared_ptr<T> I() { return LoadInstance(); }
    static std::shared_ptr<T> LoadInstance() { return nullptr; }
    virtual std::string AssetPath() const { return "Assets/ExternalResources/Settings/"; }
};
