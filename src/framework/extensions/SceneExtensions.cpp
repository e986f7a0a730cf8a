/*
 * Sends textures to the device a part at a time over several frames, and adds, destroys, places
 * and relayers scene objects. The picture routines wait some frames, hold the pictures by weak
 * references and work through them in list order. The single-axis setters read the whole vector,
 * change one component and write it back.
 */
#include "framework/extensions/SceneExtensions.h"

#include <algorithm>
#include <cstdint>
#include <functional>

#include "engine/render/Texture.h"
#include "engine/scene/Scenes.h"

namespace Orvin::ExtensionMethods {
namespace {

enum Axis { X, Y, Z };

// Changes its own copy, so the caller has to store the result: (1, 2, 3) with Y and 5 gives (1, 5,
// 3).
Vec3 With(Vec3 vector, Axis axis, float value) {
    vector[axis] = value;
    return vector;
}

}  // namespace

Routine PassFrames(int count) {
    // A count of 0 or less ends without waiting a frame.
    for (int frame = 0; frame < count; ++frame) {
        co_await NextFrame();
    }
}

Routine SendPicturesAhead(Ref<SceneObject> object, int framesBefore) {
    co_await PassFrames(framesBefore);
    if (!object) {
        co_return;
    }
    // Weak references, so that a picture waiting for its turn is not kept alive by this routine.
    std::vector<std::weak_ptr<Texture>> pictures;
    for (const std::shared_ptr<Texture>& picture : object->ShownPictures()) {
        pictures.emplace_back(picture);
    }
    co_await SendPicturesAhead(std::move(pictures));
}

Routine SendPicturesAhead(std::vector<std::weak_ptr<Texture>> pictures, int framesBefore) {
    co_await PassFrames(framesBefore);
    for (const std::weak_ptr<Texture>& picture : pictures) {
        // While the send returns true, the same picture gets another turn in the next frame. On
        // false, or when the picture is gone, the next one starts without a wait.
        for (std::shared_ptr<Texture> held = picture.lock(); held && held->SendToDevice(Scenes::PIXELS_SENT_PER_FRAME);
             held = picture.lock()) {
            // Let go before the wait, so that the routine owns no picture between frames; the lock
            // afterwards tells whether it still lives.
            held.reset();
            co_await NextFrame();
        }
    }
}

std::vector<std::weak_ptr<Texture>> LargestFirst(std::vector<std::shared_ptr<Texture>> pictures) {
    std::ranges::stable_sort(pictures, std::greater{}, [](const std::shared_ptr<Texture>& picture) {
        // Widened before multiplying, as 65536 * 65536 would overflow 32 bits. Pictures of equal
        // area keep their given order.
        return static_cast<std::int64_t>(picture->Width()) * picture->Height();
    });
    // The result owns nothing, so the pictures live on only while something else holds them.
    return {pictures.begin(), pictures.end()};
}

SceneObject& AddEmptyChild(SceneObject& parent) { return SceneObject::Create("Object", &parent); }

SceneObject& AddChild(SceneObject& parent, const SceneObject& source) {
    SceneObject& copy = Instantiate(source, &parent);
    copy.SetLayer(parent.Layer());
    return copy;
}

SceneObject& SetChild(Transform& parent, Transform& child, bool resetTransform) {
    // The child keeps its local numbers, so without the reset a local position of (1, 0, 0) is now
    // measured from the new parent.
    child.Owner().SetParent(&parent.Owner(), Keep::Local);
    if (resetTransform) {
        child.SetLocalPosition(Vec3(0));
        child.SetLocalRotation(NO_ROTATION);
        child.SetLocalScale(Vec3(1));
    }
    child.Owner().SetLayer(parent.Owner().Layer());
    return child.Owner();
}

void Destroy(std::vector<Ref<SceneObject>>& objects) {
    // The caller's list is emptied before the first object is destroyed, so whatever a destruction
    // sets off no longer finds the old entries there.
    for (SceneObject* object : std::exchange(objects, {})) {
        if (object) {
            object->Destroy();
        }
    }
}

void DestroyChild(SceneObject& object) { std::ranges::for_each(object.Children(), &SceneObject::Destroy); }

void SetPositionX(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), X, value)); }

void SetPositionY(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), Y, value)); }

void SetPositionZ(Transform& transform, float value) { transform.SetPosition(With(transform.Position(), Z, value)); }

void SetLocalPositionX(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), X, value));
}

void SetLocalPositionY(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), Y, value));
}

void SetLocalPositionZ(Transform& transform, float value) {
    transform.SetLocalPosition(With(transform.LocalPosition(), Z, value));
}

void SetLocalScaleX(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), X, value));
}

void SetLocalScaleY(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), Y, value));
}

void SetLocalScaleZ(Transform& transform, float value) {
    transform.SetLocalScale(With(transform.LocalScale(), Z, value));
}

void SetLocalRotationX(Transform& transform, float degrees) {
    transform.SetLocalEulerAngles(With(transform.LocalEulerAngles(), X, degrees));
}

void SetLocalRotationY(Transform& transform, float degrees) {
    transform.SetLocalEulerAngles(With(transform.LocalEulerAngles(), Y, degrees));
}

void SetLocalRotationZ(Transform& transform, float degrees) {
    transform.SetLocalEulerAngles(With(transform.LocalEulerAngles(), Z, degrees));
}

void SetLocalScaleXY(SceneObject& object, float scale) {
    Transform& transform = object.GetTransform();
    transform.SetLocalScale({scale, scale, transform.LocalScale().z});
}

void ChangeLayer(SceneObject& object, int layer, bool includeInactiveChild) {
    // Without the flag, inactive objects keep the layer that they had.
    const Inactive inactive = includeInactiveChild ? Inactive::Include : Inactive::Skip;
    for (const Transform* transform : object.GetComponentsInChildren<Transform>(inactive)) {
        transform->Owner().SetLayer(layer);
    }
}

}  // namespace Orvin::ExtensionMethods
