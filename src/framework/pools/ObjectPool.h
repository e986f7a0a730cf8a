#pragma once

#include <deque>

#include "framework/Orvin.h"

namespace Orvin {

/// Makes the object under which a pool keeps its idle copies; with no `parent` it goes under the pool manager.
SceneObject& CreatePoolRoot(const SceneObject& asset, SceneObject* parent);

/// Copies of one template that are handed out and taken back. `T` is `SceneObject` or a component.
/// A pool never shrinks.
template <class T>
class ObjectPool {
public:
    virtual ~ObjectPool() = default;

    virtual T* Get() = 0;
    virtual void Recycle(T& object) = 0;

    /// Adds `count` copies, unless more than that many are idle already.
    void Spawn(int count) {
        if (count < static_cast<int>(m_pool.size())) {
            Log::Info("[SceneObjectPool] - Don't need to spawn asset because there are enough asset in the pool.");
            return;
        }
        for (int i = 0; i < count && HasAsset(); ++i) {
            Create();
        }
    }

    /// Destroys the idle objects, and leaves those that are handed out.
    void Destroy() {
        if (m_root) {
            m_root->Destroy();
        }
    }

protected:
    /// The derived constructor spawns the first copies, because that calls its `Recycle`.
    ObjectPool(T* asset, SceneObject* parent) : m_asset(asset) {
        if (asset) {
            m_root = &CreatePoolRoot(ObjectOf(*asset), parent);
        } else {
            Log::Error("[SceneObjectPool] - The asset you want to create ObjectPool is null.");
        }
    }

    static SceneObject& ObjectOf(SceneObject& object) { return object; }
    static SceneObject& ObjectOf(Component& component) { return component.Owner(); }

    /// False when the pool was made without a template. One that has been destroyed since still counts.
    bool HasAsset() const { return m_asset || m_asset.IsDestroyed(); }
    void Create() { Recycle(Instantiate(*m_asset)); }

    std::deque<Ref<T>> m_pool;  ///< The idle objects, oldest first.
    Ref<SceneObject> m_root;

private:
    Ref<T> m_asset;
};

/// The pool that grows by `STEP` whenever it runs dry, and keeps its idle objects inactive.
template <class T, int STEP>
class GrowingPool : public ObjectPool<T> {
public:
    static constexpr int DEFAULT_SPAWN_SIZE = STEP;

    GrowingPool(T* asset, int initialSize, SceneObject* parent = nullptr)
        : ObjectPool<T>(asset, parent), MaxInitializeCount(initialSize) {
        this->Spawn(initialSize);
    }

    /// The oldest idle object, still inactive. None when it was destroyed behind the pool's back, or when the
    /// pool has no template.
    T* Get() final {
        if (this->m_pool.empty()) {
            if (!this->HasAsset()) {
                return nullptr;
            }
            MaxInitializeCount += STEP;
            this->Spawn(STEP);
        }
        T* oldest = this->m_pool.front();
        this->m_pool.pop_front();
        return oldest;
    }

    void Recycle(T& object) final {
        this->ObjectOf(object).SetActive(false);
        this->ObjectOf(object).SetParent(this->m_root, Keep::Local);
        this->m_pool.emplace_back(&object);
    }

    int ActiveCount() const { return MaxInitializeCount - static_cast<int>(this->m_pool.size()); }

    int MaxInitializeCount;  ///< How many objects the pool has made so far.
};

class SceneObjectPool : public GrowingPool<SceneObject, 5> {
public:
    using GrowingPool::GrowingPool;

    std::string Name;  ///< Its key in the manager.
};

}  // namespace Orvin
