#pragma once

#include <string>

#include "services/Marlo.h"

namespace Marlo::GameUtil {

template <class T>
T& CreateComponentIfNoExists(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

/// A new child of `parent`, on its layer, with a `T`.
template <class T>
T& CreateSceneObject(std::string name, SceneObject& parent, Vec3 localPosition = Vec3(0)) {
    SceneObject& object = SceneObject::Create(std::move(name), &parent);
    object.SetLayer(parent.Layer());
    object.GetTransform().SetLocalPosition(localPosition);
    return object.AddComponent<T>();
}

/// Also resets the scale and the rotation.
inline void ResetLocalPosition(Transform& transform) {
    transform.SetLocalPosition(Vec3(0));
    transform.SetLocalScale(Vec3(1));
    transform.SetLocalRotation(NO_ROTATION);
}

inline void ResetLocalPosition(SceneObject& object) { ResetLocalPosition(object.GetTransform()); }

}  // namespace Marlo::GameUtil
