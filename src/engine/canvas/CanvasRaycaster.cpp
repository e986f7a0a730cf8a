/*
 * Finds the graphics of a canvas under a pointer and appends a result for each. The search goes in
 * drawing order, so a later hit lies in front of an earlier one and gets the greater depth. Groups
 * on and above the canvas are asked once before the search, those below it during the walk.
 */
#include "engine/canvas/CanvasRaycaster.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/CanvasNode.h"
#include "engine/canvas/CanvasSpace.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"

namespace Engine {
namespace {

/// One search of a canvas, in drawing order.
struct Search {
    Vec2 point;
    const Camera* camera;
    // Gives the hits their layer and order; it may be an ancestor of the canvas that is searched.
    const Canvas& sorting;
    std::vector<RaycastResult>& hits;

    void Visit(SceneObject& object, const CanvasNode& node) {
        // Closes the whole branch, whatever the groups further down say.
        if (node.group && !node.group->BlocksRaycasts) {
            return;
        }
        const bool isTarget = node.graphic && node.graphic->RaycastTarget;
        const bool isMask = node.mask || node.rectMask;
        // A mask counts with its full rectangle here, not with the shape of its picture.
        const bool isInside = (isTarget || isMask) && CanvasSpace::Contains(object.GetTransform(), point, camera);
        if (isTarget && isInside) {
            AddHit(object);
        }
        // Children may reach beyond a plain parent, so a miss ends the branch only at a mask.
        if (isMask && !isInside) {
            return;
        }
        for (SceneObject* child : object.Children()) {
            if (const CanvasNode childNode(*child); !childNode.isApart) {
                Visit(*child, childNode);
            }
        }
    }

    void AddHit(SceneObject& object) {
        RaycastResult& hit = hits.emplace_back();
        hit.object = &object;
        // The point is sure to exist: Contains has just found it with the same rectangle, screen
        // point and camera.
        hit.worldPosition = *CanvasSpace::ScreenToWorld(object.GetTransform(), point, camera);
        hit.sortingLayer = sorting.SortingLayer;
        hit.sortingOrder = sorting.SortingOrder;
        // Counts the whole list, new entry included: after 3 hits from elsewhere the first one
        // here gets 4.
        hit.depth = static_cast<int>(hits.size());
        hit.distance = camera ? glm::distance(camera->ScreenPointToRay(point).origin, hit.worldPosition) : 0;
    }
};

}  // namespace

REGISTER_TYPE(CanvasRaycaster, Raycaster);

Camera* CanvasRaycaster::EventCamera() const { return CanvasSpace::CameraOf(Owner()); }

void CanvasRaycaster::Raycast(Vec2 screenPosition, std::vector<RaycastResult>& hits) {
    const Canvas* canvas = GetComponent<Canvas>();
    if (!canvas || !canvas->IsShown() || !CanvasGroup::EffectOn(&Owner()).BlocksRaycasts) {
        return;
    }
    const Canvas* sorting = &canvas->SortingCanvas();
    // The ancestor's raycaster finds these graphics too, and knows their place among its own.
    if (sorting != canvas && sorting->GetComponent<CanvasRaycaster>()) {
        return;
    }
    // A world canvas cannot be searched without a camera. In the other modes none is needed, and
    // null stands for an overlay.
    if (canvas->Mode() != RenderMode::World || EventCamera()) {
        Search{ToCameraPixels(screenPosition), EventCamera(), *sorting, hits}.Visit(Owner(), CanvasNode(Owner()));
    }
}

}  // namespace Engine
