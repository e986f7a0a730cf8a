/*
 * Finds what lies under a screen point and feeds it to one tracker per finger. RaycastAll gathers
 * the hits of the raycasters and sorts them topmost first; Process takes the first hit for each
 * touch, or for the hovering mouse, and the tracker turns it into events. Enabled systems list
 * themselves, and Current gives the one enabled first. Trackers outlive the frame, since presses
 * and drags span several.
 */
#include "engine/input/EventSystem.h"

#include <limits>

#include "engine/input/EnabledList.h"
#include "engine/input/InputState.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Camera.h"
#include "engine/system/Screen.h"

namespace Engine {
namespace {

/// World units. Things on one canvas are equally far, whatever rounding says.
constexpr float SAME_DISTANCE = 0.01f;

// A hit without a camera counts as infinitely deep, which puts it above the hits of every camera
// with a finite depth.
float CameraDepth(const RaycastResult& hit) {
    const Camera* camera = hit.module->EventCamera();
    return camera ? camera->Depth : std::numeric_limits<float>::infinity();
}

/// Sibling indexes from the root down, which compare in hierarchy order.
std::vector<int> HierarchyPlace(const SceneObject* object) {
    // Vectors compare element by element, so {0, 2} < {0, 2, 1} < {0, 3}: a child lies above its
    // parent, and a later sibling above an earlier one with all its children.
    std::vector<int> place;
    for (; object; object = object->Parent()) {
        place.insert(place.begin(), object->SiblingIndex());
    }
    return place;
}

bool IsAbove(const RaycastResult& first, const RaycastResult& second) {
    const auto firstOrder = std::tuple(CameraDepth(first), first.sortingLayer, first.sortingOrder);
    const auto secondOrder = std::tuple(CameraDepth(second), second.sortingLayer, second.sortingOrder);
    if (firstOrder != secondOrder) {
        return firstOrder > secondOrder;
    }
    // Depths are compared only within one raycaster; between two of them the distance decides
    // next.
    if (first.module.Get() == second.module.Get() && first.depth != second.depth) {
        return first.depth > second.depth;
    }
    // The tolerance makes the order intransitive: of the distances 1.000, 1.008 and 1.016 each
    // neighbouring pair ties, yet the first is nearer than the last.
    if (std::abs(first.distance - second.distance) > SAME_DISTANCE) {
        return first.distance < second.distance;
    }
    return HierarchyPlace(first.object) > HierarchyPlace(second.object);
}

/// By insertion, because `IsAbove` is no strict order and the library's sorts need one.
void SortTopmostFirst(std::vector<RaycastResult>& hits) {
    for (auto next = hits.begin(); next != hits.end(); ++next) {
        // Everything before `next` is already placed. It moves in front of the first hit that it
        // is above, and stays put if there is none.
        const auto place = std::find_if(hits.begin(), next, [&](const auto& hit) { return IsAbove(*next, hit); });
        std::rotate(place, next, next + 1);
    }
}

}  // namespace

EventSystem* EventSystem::Current() {
    const auto& systems = EnabledList<EventSystem>::Items();
    return systems.empty() ? nullptr : systems.front().Get();
}

void EventSystem::RaycastAll(Vec2 screenPosition, std::vector<RaycastResult>& hits) {
    hits.clear();
    if (!Rect::FromCorners(Vec2(0), Screen::Size()).Contains(screenPosition)) {
        return;
    }
    for (const Ref<Raycaster>& raycaster : Raycaster::All()) {
        // Raycasters append to the shared list, so only the hits from this index on belong to the
        // current one. The sort needs their module.
        std::size_t index = hits.size();
        raycaster->Raycast(screenPosition, hits);
        for (; index < hits.size(); ++index) {
            hits[index].module = raycaster;
            hits[index].screenPosition = screenPosition;
        }
    }
    SortTopmostFirst(hits);
}

RaycastResult EventSystem::Raycast(Vec2 screenPosition) {
    std::vector<RaycastResult> hits;
    RaycastAll(screenPosition, hits);
    return hits.empty() ? RaycastResult() : hits.front();
}

bool EventSystem::IsPointerOverObject(int fingerId) const {
    const auto found = m_trackers.find(fingerId);
    return found != m_trackers.end() && found->second.Data().currentRaycast.IsValid();
}

void EventSystem::Process() {
    const auto topHit = [this](Vec2 position) {
        RaycastAll(position, m_hits);
        return m_hits.empty() ? RaycastResult() : m_hits.front();
    };
    const InputState& input = Runtime::Service<InputState>();
    // Finger 0 counts as down even in the frame in which it lifts, so its tracker gets either
    // Follow or Hover in a frame, not both.
    bool isMouseDown = false;
    for (const TouchPoint& touch : input.Touches()) {
        // A handler may have switched the event system off.
        if (touch.source == TouchSource::Finger && IsActiveAndEnabled()) {
            isMouseDown = isMouseDown || touch.fingerId == 0;
            Tracker(touch.fingerId).Follow(touch, topHit(touch.position), m_dragThreshold);
        }
    }
    if (!isMouseDown && input.MousePosition() && IsActiveAndEnabled()) {
        Tracker(0).Hover(*input.MousePosition(), topHit(*input.MousePosition()), input.ScrollDelta());
    }
}

// Makes the tracker at the finger's first use and finds the same one from then on.
PointerTracker& EventSystem::Tracker(int fingerId) { return m_trackers.try_emplace(fingerId, fingerId).first->second; }

void EventSystem::OnEnable() {
    Runtime::Service<InputState>();
    EnabledList<EventSystem>::Add(*this);
}

void EventSystem::OnDisable() {
    EnabledList<EventSystem>::Remove(*this);
    // While the run is quitting, no up or exit events are sent.
    if (!Runtime::IsQuitting()) {
        for (auto& [fingerId, tracker] : m_trackers) {
            tracker.Cancel();
        }
    }
}

void EventSystem::Reflect(TypeBuilder<EventSystem>& type) {
    type.Field("dragThreshold", &EventSystem::m_dragThreshold);
}

REGISTER_TYPE(EventSystem, Component);

}  // namespace Engine
