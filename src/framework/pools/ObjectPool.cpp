#include "framework/pools/ObjectPool.h"

#include "framework/pools/ObjectPoolManager.h"

namespace Orvin {

SceneObject& CreatePoolRoot(const SceneObject& asset, SceneObject* parent) {
    return SceneObject::Create("[SceneObjectPool] - " + asset.Name(),
                               parent ? parent : &ObjectPoolManager::I()->Owner());
}

}  // namespace Orvin
