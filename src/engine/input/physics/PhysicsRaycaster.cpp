/*
 * Casts a ray from the camera on the same object through a screen position and appends a hit for
 * each enabled collider that it meets. Layers are checked before shapes, and hits are added in the
 * colliders' list order, unsorted.
 */
#include "engine/input/physics/PhysicsRaycaster.h"

#include "engine/input/EnabledList.h"
#include "engine/input/HitOrder.h"
#include "engine/input/physics/Collider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace Engine {
namespace {

// With neither a renderer nor a canvas, the hit keeps the sorting it was created with.
void TakeSorting(const Collider2D& collider, RaycastResult& hit) {
    if (const auto* renderer = collider.GetComponent<Renderer>()) {
        hit.sortingLayer = renderer->SortingLayerId;
        hit.sortingOrder = renderer->SortingOrder;
    } else if (const auto* canvas = collider.GetComponentInParent<IHitOrderSource>()) {
        hit.sortingLayer = canvas->HitSortingLayer();
        hit.sortingOrder = canvas->HitSortingOrder();
    }
}

}  // namespace

void PhysicsRaycaster::Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) {
    const Camera* camera = EventCamera();
    const Vec2 pixel = ToCameraPixels(screenPosition);
    if (!camera || !camera->GetPixelRect().Contains(pixel)) {
        return;
    }
    const Ray ray = camera->ScreenPointToRay(pixel);
    // A layer needs its bit in both masks: 0110 and 0011 leave 0010, which is layer 1 alone. The
    // default event mask of -1 has every bit set and leaves the choice to the camera.
    const auto layers = static_cast<unsigned>(camera->CullingMask & m_eventMask);
    for (const ColliderBase* collider : EnabledList<ColliderBase>::Items()) {
        if ((layers >> collider->Owner().Layer() & 1U) == 0) {
            continue;
        }
        const std::optional<float> distance = collider->Raycast(ray);
        // The far limit applies to the hit's depth, not to its distance, which is longer on a
        // slanted ray.
        if (!distance || camera->DepthOf(ray.At(*distance)) > camera->FarClip) {
            continue;
        }
        RaycastResult& hit = hits.emplace_back();
        // The reported object may differ from the collider's owner, whose layer was tested above.
        hit.object = &collider->HitObject();
        hit.distance = *distance;
        hit.worldPosition = ray.At(*distance);
        if (const auto* flat = dynamic_cast<const Collider2D*>(collider)) {
            TakeSorting(*flat, hit);
        }
    }
}

// Null when the object has no camera; Raycast then adds nothing.
Camera* PhysicsRaycaster::EventCamera() const { return GetComponent<Camera>(); }

void PhysicsRaycaster::Reflect(TypeBuilder<PhysicsRaycaster>& type) {
    type.Field("eventMask", &PhysicsRaycaster::m_eventMask);
}

REGISTER_TYPE(PhysicsRaycaster, Raycaster);

}  // namespace Engine
