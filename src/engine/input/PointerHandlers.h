#pragma once

#include "engine/input/PointerEventData.h"

// A component hears pointer events by deriving from these. An event starts at the object that was
// hit and goes up to the nearest one with an enabled handler, whose handlers all get it.

namespace Engine {

/// The pointer came over the object or one below it. Every ancestor hears this.
class IPointerEnterHandler {
public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& pointer) = 0;
};

/// The pointer is no longer over the object or one below it.
class IPointerExitHandler {
public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& pointer) = 0;
};

class IPointerDownHandler {
public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& pointer) = 0;
};

/// The press that this object took has ended, wherever the pointer is now.
class IPointerUpHandler {
public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& pointer) = 0;
};

/// Press and release were both over this object, and no other object was dragged in between.
class IPointerClickHandler {
public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& pointer) = 0;
};

/// The held pointer moved. The first call waits until it has left the drag threshold.
class IDragHandler {
public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& pointer) = 0;
    /// False leaves the drags of a new press to the ancestors.
    virtual bool TakesDrags() const { return true; }
};

/// Comes before the first drag, to the object that takes the drags.
class IBeginDragHandler {
public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& pointer) = 0;
};

/// Comes after the up and the click, to the object that took the drags.
class IEndDragHandler {
public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& pointer) = 0;
};

/// The wheel turned while the mouse was over the object.
class IScrollHandler {
public:
    virtual ~IScrollHandler() = default;
    virtual void OnScroll(const PointerEventData& pointer) = 0;
};

}  // namespace Engine
