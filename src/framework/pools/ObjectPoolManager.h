#pragma once

#include <map>

#include "framework/pools/ObjectPool.h"
#include "framework/singletons/MonoSingleton.h"

namespace Orvin {

/// Keeps pools of scene objects by key.
class ObjectPoolManager : public MonoSingleton<ObjectPoolManager> {
public:
    bool HasPool(const std::string& key) const { return m_pools.contains(key); }
    /// Does nothing when the key is taken or there is no template.
    void AddPool(const std::string& key, SceneObject* asset, int initialSize, SceneObject* parent = nullptr);
    /// A living, activated object; none without a pool.
    SceneObject* Get(const std::string& key);
    /// Without a pool the object is destroyed.
    void Recycle(const std::string& key, SceneObject* object);
    void Clear();

    int GetInitializeSize(const std::string& key) const;
    void PrintPoolObjectActiveCount() const;

private:
    std::map<std::string, SceneObjectPool> m_pools;
};

}  // namespace Orvin
