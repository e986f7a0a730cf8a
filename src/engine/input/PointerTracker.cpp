/*
 * Follows one pointer and sends its events to the handlers in the scene. Follow and Hover first
 * move the pointer, which updates the hit and the hovered objects, and then act on the touch phase
 * or the wheel. A press picks its click, drag and down receivers at once; drag and release use up
 * those choices later. Cancel ends all of it without a click.
 */
#include "engine/input/PointerTracker.h"

#include <utility>

#include "engine/core/Log.h"
#include "engine/input/PointerHandlers.h"
#include "engine/scene/Component.h"

namespace Engine {
namespace {

/// The component as a handler, if it is one and listens now.
template <class Handler>
Handler* AsHandler(Component& component) {
    Handler* handler = component.IsActiveAndEnabled() ? dynamic_cast<Handler*>(&component) : nullptr;
    // A handler that declines drags counts as none, so the search in NearestWith goes on to the
    // ancestors.
    if constexpr (std::same_as<Handler, IDragHandler>) {
        return handler && handler->TakesDrags() ? handler : nullptr;
    }
    return handler;
}

// Climbs from the object itself to the first one with a listening handler, and gives null past the
// root.
template <class Handler>
SceneObject* NearestWith(SceneObject* object) {
    const auto isHandler = [](const auto& component) { return AsHandler<Handler>(*component) != nullptr; };
    while (object && std::ranges::none_of(object->Components(), isHandler)) {
        object = object->Parent();
    }
    return object;
}

template <class Handler>
void Send(SceneObject* object, void (Handler::*operation)(const PointerEventData&), const PointerEventData& data) {
    // By index, because a handler may add components.
    const std::size_t count = object ? object->Components().size() : 0;
    for (std::size_t index = 0; index < count; ++index) {
        Component& component = *object->Components()[index];
        if (Handler* handler = AsHandler<Handler>(component)) {
            RunLogged(&component, [&] { (handler->*operation)(data); });
        }
    }
}

}  // namespace

void PointerTracker::Follow(const TouchPoint& touch, const RaycastResult& hit, float dragThreshold) {
    // Comes before the phase is looked at, because Press and Release read the current hit.
    MoveTo(touch.position, hit);
    if (touch.phase == TouchPhase::Began) {
        Press(touch.tapCount);
    } else if (touch.phase == TouchPhase::Moved) {
        Drag(dragThreshold);
    } else if (touch.phase == TouchPhase::Canceled) {
        Cancel();
    } else if (touch.phase == TouchPhase::Ended) {
        Release();
        // Finger 0 may be the mouse, which stays where it is.
        if (m_data.pointerId != 0) {
            SetHovered(nullptr);
        }
    }
}

void PointerTracker::Hover(Vec2 position, const RaycastResult& hit, float scrollDelta) {
    MoveTo(position, hit);
    if (scrollDelta != 0) {
        // Set only for this one event, so that other events carry no scroll.
        m_data.scrollDelta = scrollDelta;
        Send(NearestWith<IScrollHandler>(hit.object), &IScrollHandler::OnScroll, m_data);
        m_data.scrollDelta = 0;
    }
}

void PointerTracker::Cancel() {
    // Without a click object Release has nobody to send a click to, even if the pointer is still
    // over the pressed object.
    m_clickObject = nullptr;
    Release();
    SetHovered(nullptr);
}

void PointerTracker::MoveTo(Vec2 position, const RaycastResult& hit) {
    m_data.delta = position - m_data.position;
    m_data.position = position;
    m_data.currentRaycast = hit;
    SetHovered(hit.object);
}

void PointerTracker::SetHovered(SceneObject* object) {
    // The front is the hit object itself and the rest are its ancestors, so the same front means
    // that nothing changed.
    if (m_hovered.empty() ? !object : object && m_hovered.front() == object) {
        return;
    }
    std::vector<Ref<SceneObject>> now;
    for (; object; object = object->Parent()) {
        now.emplace_back(object);
    }
    // The new chain is stored before any event goes out. When the pointer goes from one child to
    // its sibling, the first hears an exit, the second an enter, and their shared parent neither.
    const std::vector<Ref<SceneObject>> before = std::exchange(m_hovered, now);
    for (SceneObject* left : before) {
        if (std::find(now.begin(), now.end(), left) == now.end()) {
            Send(left, &IPointerExitHandler::OnPointerExit, m_data);
        }
    }
    for (SceneObject* entered : now) {
        if (std::find(before.begin(), before.end(), entered) == before.end()) {
            Send(entered, &IPointerEnterHandler::OnPointerEnter, m_data);
        }
    }
}

void PointerTracker::Press(int tapCount) {
    SceneObject* hit = m_data.currentRaycast.object;
    // A finger may come down far from where it last was, and that jump is no movement.
    m_data.delta = Vec2(0);
    m_data.pressPosition = m_data.position;
    m_data.pressRaycast = m_data.currentRaycast;
    m_data.clickCount = tapCount;
    // All receivers are chosen first, because a down may move the object elsewhere in the tree.
    m_clickObject = NearestWith<IPointerClickHandler>(hit);
    m_data.dragObject = NearestWith<IDragHandler>(hit);
    m_data.pressObject = NearestWith<IPointerDownHandler>(hit);
    // With no down handler on the way up, the click receiver or else the nearest up handler holds
    // the press, so that it still gets the up.
    if (!m_data.pressObject) {
        m_data.pressObject = m_clickObject ? m_clickObject.Get() : NearestWith<IPointerUpHandler>(hit);
    }
    Send(m_data.pressObject.Get(), &IPointerDownHandler::OnPointerDown, m_data);
}

void PointerTracker::Drag(float threshold) {
    if (!m_data.dragObject) {
        return;
    }
    if (!m_data.dragging) {
        // With a threshold of 10, a press at x 0 does nothing at x 6 and starts the drag at x 12
        // with a delta of 12, so the distance held back is not lost.
        if (glm::distance(m_data.position, m_data.pressPosition) < threshold) {
            return;
        }
        m_data.dragging = true;
        m_data.delta = m_data.position - m_data.pressPosition;
        Send(m_data.dragObject.Get(), &IBeginDragHandler::OnBeginDrag, m_data);
        // A button in a list lets go when the list starts to scroll.
        if (m_data.pressObject.Get() != m_data.dragObject.Get()) {
            EndPress();
            m_clickObject = nullptr;
        }
    }
    Send(m_data.dragObject.Get(), &IDragHandler::OnDrag, m_data);
}

void PointerTracker::EndPress() {
    // The object is cleared before the up is sent, so one press gives no second up, whether the
    // drag, the release or a cancel ends it.
    Send(std::exchange(m_data.pressObject, nullptr).Get(), &IPointerUpHandler::OnPointerUp, m_data);
}

void PointerTracker::Release() {
    SceneObject* clicked = std::exchange(m_clickObject, nullptr);
    // Decided before the up goes out, because its handlers may change the tree. Two nulls also
    // compare equal, but then the click is sent to nobody.
    const bool isClick = clicked == NearestWith<IPointerClickHandler>(m_data.currentRaycast.object);
    EndPress();
    if (isClick) {
        Send(clicked, &IPointerClickHandler::OnPointerClick, m_data);
    }
    // The drag object is already gone when the end is sent, while `dragging` stays true until its
    // handlers have run.
    SceneObject* dragged = std::exchange(m_data.dragObject, nullptr);
    if (m_data.dragging) {
        Send(dragged, &IEndDragHandler::OnEndDrag, m_data);
        m_data.dragging = false;
    }
}

}  // namespace Engine
