#pragma once

#include "framework/Orvin.h"

/// The toolbox's functions for scene objects and transforms.
namespace Orvin::ExtensionMethods {

SceneObject& AddEmptyChild(SceneObject& parent);

/// A copy of `source` under `parent`. The copy takes the parent's layer; its descendants keep their own.
SceneObject& AddChild(SceneObject& parent, const SceneObject& source);
inline SceneObject& AddChild(SceneObject& parent, const Template& source) {
    return AddChild(parent, source.Prototype());
}
template <std::derived_from<Component> T>
requires(!std::same_as<T, Transform>) T& AddChild(SceneObject& parent, const T& source) {
    return *AddChild(parent, source.Owner()).template GetComponent<T>();
}
/// A copy without a parent.
inline SceneObject& AddChild(const SceneObject& source) { return Engine::Instantiate(source); }
template <class T>
T& AddChild(const SceneObject& source) {
    return AddChild(source).GetOrAddComponent<T>();
}

/// Moves `child` under `parent` with its local pose, or with none, and gives it the parent's layer.
SceneObject& SetChild(Transform& parent, Transform& child, bool resetTransform = false);
inline SceneObject& AddChild(Transform& parent, Transform& child) { return SetChild(parent, child, true); }

template <class T>
T& AddOrGetComponent(SceneObject& object) {
    return object.GetOrAddComponent<T>();
}

using Engine::Instantiate;

inline void Destroy(SceneObject& object) { object.Destroy(); }
/// Destroys the component's whole object.
inline void Destroy(Component& component) { component.Owner().Destroy(); }
/// Destroys them all and empties the list.
void Destroy(std::vector<Ref<SceneObject>>& objects);
void DestroyChild(SceneObject& object);
inline void DestroyAllChildren(Transform& transform) { DestroyChild(transform.Owner()); }
inline bool IsDestroyed(const Ref<SceneObject>& object) { return object.IsDestroyed(); }

void SetPositionX(Transform& transform, float value);
void SetPositionY(Transform& transform, float value);
void SetPositionZ(Transform& transform, float value);
void SetLocalPositionX(Transform& transform, float value);
void SetLocalPositionY(Transform& transform, float value);
void SetLocalPositionZ(Transform& transform, float value);
void SetLocalScaleX(Transform& transform, float value);
void SetLocalScaleY(Transform& transform, float value);
void SetLocalScaleZ(Transform& transform, float value);
void SetLocalScaleXY(SceneObject& object, float scale);
void SetLocalRotationX(Transform& transform, float degrees);
void SetLocalRotationY(Transform& transform, float degrees);
void SetLocalRotationZ(Transform& transform, float degrees);

/// Ends after that many frames: with none, at once.
Routine PassFrames(int count);

/// Sends what the object will show once it is switched on (`SceneObject::ShownPictures`) to the device, from
/// `framesBefore` frames on: one picture a frame and at most `Scenes::PIXELS_SENT_PER_FRAME` of it, a larger picture a
/// band of rows at a time, so that the frame that first shows them uploads none of them. It counts frames and pixels,
/// never time, so a replay sends the same in the same frames on any machine. The pictures are listed once the frames
/// before have passed, and held weakly, never across a frame: one let go of meanwhile is skipped, and an object gone
/// by then sends nothing.
Routine SendPicturesAhead(Ref<SceneObject> object, int framesBefore);
/// The same for pictures listed already, from the first frame or from `framesBefore` frames on.
Routine SendPicturesAhead(std::vector<std::weak_ptr<Texture>> pictures, int framesBefore = 0);
/// The pictures largest first, as a screen's are sent ahead: its backdrop, which would cost its first frame most, goes
/// soonest.
std::vector<std::weak_ptr<Texture>> LargestFirst(std::vector<std::shared_ptr<Texture>> pictures);

/// Changes the layer of the object and of its descendants.
void ChangeLayer(SceneObject& object, int layer, bool includeInactiveChild = false);
inline void ChangeLayer(SceneObject& object, const SceneObject& parent) { ChangeLayer(object, parent.Layer()); }

/// One entry for each child, null for a child without a `T`.
template <class T>
std::vector<T*> GetComponentsInFirstDepth(const Transform& transform) {
    std::vector<T*> components;
    for (const SceneObject* child : transform.Owner().Children()) {
        components.push_back(child->GetComponent<T>());
    }
    return components;
}

}  // namespace Orvin::ExtensionMethods
