#pragma once

#include "framework/singletons/AssetUtil.h"

namespace Orvin {

/// The one settings asset of its type, loaded on first use. Register it with `REGISTER_TYPE(T, Asset)`.
template <class T>
class ScriptableSingleton : public Asset {
public:
    /// A missing resource is no error: the asset then has its defaults.
    static T& I() {
        std::shared_ptr<T>& instance = Runtime::Service<State>().instance;
        if (!instance) {
            instance = T().CreateInstance();
        }
        return *instance;
    }
    static void Load() { I(); }
    /// Forgets the instance, so that the next `I` loads it again.
    static void Unload() { Runtime::Service<State>().instance.reset(); }

    std::shared_ptr<T> CreateInstance() const { return AssetUtil::LoadOrCreateAsset<T>(AssetPath()); }
    virtual std::string AssetPath() const = 0;

private:
    struct State {
        std::shared_ptr<T> instance;
    };
};

/// A `ScriptableSingleton` that lies in "Settings/" under the name of its class.
template <class T>
class OrvinScriptableSingleton : public ScriptableSingleton<T> {
public:
    std::string AssetPath() const final { return "Settings/" + ShortTypeName(typeid(T)); }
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
