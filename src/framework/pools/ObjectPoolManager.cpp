#include "framework/pools/ObjectPoolManager.h"

namespace Orvin {

REGISTER_TYPE(ObjectPoolManager, Component);

void ObjectPoolManager::AddPool(const std::string& key, SceneObject* asset, int initialSize, SceneObject* parent) {
    if (asset) {
        m_pools.try_emplace(key, asset, initialSize, parent).first->second.Name = key;
    }
}

SceneObject* ObjectPoolManager::Get(const std::string& key) {
    if (!HasPool(key)) {
        Log::Warning("[SceneObjectPoolManager] - Don't have pool for key '{0}' yet, need to create one first.", key);
        return nullptr;
    }
    SceneObjectPool& pool = m_pools.at(key);
    int dropped = 0;
    SceneObject* object = pool.Get();
    for (; !object; object = pool.Get()) {
        ++dropped;
    }
    if (dropped > 0) {
        Log::Error("[SceneObjectPoolManager] - Object inside pool is null, Key:{0}, Count:{1}", key, dropped);
    }
    object->SetActive(true);
    return object;
}

void ObjectPoolManager::Recycle(const std::string& key, SceneObject* object) {
    if (!object) {
        Log::Warning("[SceneObjectPoolManager] - Recycle object is null: {0}", key);
    } else if (!HasPool(key)) {
        Log::Warning("[SceneObjectPoolManager] - Don't have pool for key '{0}' yet, destroy the asset directly", key);
        object->Destroy();
    } else {
        m_pools.at(key).Recycle(*object);
    }
}

void ObjectPoolManager::Clear() {
    for (auto& [key, pool] : m_pools) {
        pool.Destroy();
    }
    m_pools.clear();
}

int ObjectPoolManager::GetInitializeSize(const std::string& key) const {
    return HasPool(key) ? m_pools.at(key).MaxInitializeCount : 0;
}

void ObjectPoolManager::PrintPoolObjectActiveCount() const {
    int active = 0;
    int made = 0;
    std::string lines;
    for (const auto& [key, pool] : m_pools) {
        active += pool.ActiveCount();
        made += pool.MaxInitializeCount;
        lines += fmt::format("{0}: {1}/{2}\n", key, pool.ActiveCount(), pool.MaxInitializeCount);
    }
    Log::Info("Total: {0}/{1}", active, made);
    Log::Write(LogLevel::Info, lines);
}

}  // namespace Orvin
