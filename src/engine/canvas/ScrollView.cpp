/*
 * Turns drags, wheel steps and the glide after a drag into distances, which all go through
 * MoveContent; it alone limits them, moves the content and raises the event. Drags move the
 * content at once and are also summed up over the frame. OnLateUpdate makes a speed from that sum
 * while the finger is down, and spends the speed once it is up.
 */
#include "engine/canvas/ScrollView.h"

#include <utility>

#include "engine/canvas/CanvasSpace.h"
#include "engine/core/Time.h"

namespace Engine {
namespace {

constexpr float UNITS_PER_NOTCH = 90;
constexpr float SPEED_LEFT_AFTER_A_SECOND = 0.05f;
constexpr float SLOWEST_GLIDE = 5;       // Canvas units a second.
constexpr float SPEED_FOLLOW_RATE = 15;  // How quickly the glide takes on the finger's speed, per second.

}  // namespace

REGISTER_TYPE(ScrollView, Component);

void ScrollView::Reflect(TypeBuilder<ScrollView>& type) {
    type.Field("content", &ScrollView::Content)
        .Field("horizontal", &ScrollView::Horizontal)
        .Field("vertical", &ScrollView::Vertical)
        .Field("onValueChanged", &ScrollView::OnValueChanged)
        .Operation("SetNormalizedPosition", &ScrollView::SetNormalizedPosition);
}

// Negative along an axis on which the content is smaller than the viewport. Needs Content to be
// set and to have a parent.
Vec2 ScrollView::Overhang() const { return Content->Size() * Vec2(Content->LocalScale()) - Content->Parent()->Size(); }

Vec2 ScrollView::Scrolled() const {
    const Vec2 corner = Vec2(Content->LocalPosition()) + Content->LocalRect().Min() * Vec2(Content->LocalScale());
    return Content->Parent()->LocalRect().Min() - corner;
}

Vec2 ScrollView::NormalizedPosition() const {
    return {InverseLerp(0, Overhang().x, Scrolled().x), InverseLerp(0, Overhang().y, Scrolled().y)};
}

void ScrollView::SetNormalizedPosition(Vec2 position) {
    m_velocity = Vec2(0);
    // MoveContent takes the distance from Scrolled(), so this one leaves exactly position *
    // Overhang() as the place asked for.
    MoveContent(Scrolled() - position * Overhang());
}

void ScrollView::MoveContent(Vec2 distance) {
    constexpr float NOTICEABLE = 0.01f;
    // Content that fits rests on the side of its pivot.
    const Vec2 overhang = Overhang();
    // With an overhang of -100, a pivot of 0 rests at 0 and a pivot of 1 at -100, which is flush
    // with the right or top edge.
    const Vec2 atRest = glm::min(overhang, 0.0f) * Content->Pivot();
    // An overhang of 300 allows 0 to 300. Without one both limits are equal, so that the content
    // cannot be moved off its rest.
    const Vec2 wanted = glm::clamp(Scrolled() - distance, atRest, atRest + glm::max(overhang, 0.0f));
    // Scrolled() falls as the content moves right or up, hence this order of the difference. The
    // flags are 0 or 1 and cancel the step along a locked axis.
    const Vec2 step = (Scrolled() - wanted) * Vec2(Horizontal, Vertical);
    if (glm::length(step) > NOTICEABLE) {
        Content->SetAnchoredPosition(Content->AnchoredPosition() + step);
        OnValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollView::OnBeginDrag(const PointerEventData& pointer) {
    m_velocity = Vec2(0);
    m_dragPoint = CanvasSpace::ScreenToLocal(*Content->Parent(), pointer.pressPosition);
}

void ScrollView::OnDrag(const PointerEventData& pointer) {
    const auto point = CanvasSpace::ScreenToLocal(*Content->Parent(), pointer.position);
    if (point && m_dragPoint) {
        // The exchange hands back the previous point and stores the new one for the next call.
        const Vec2 distance = *point - std::exchange(*m_dragPoint, *point);
        m_draggedThisFrame += distance;
        MoveContent(distance);
    }
}

void ScrollView::OnEndDrag(const PointerEventData&) { m_dragPoint.reset(); }

void ScrollView::OnScroll(const PointerEventData& pointer) {
    m_velocity = Vec2(0);
    // A view that scrolls both ways takes the wheel as vertical.
    MoveContent((Vertical ? Vec2(0, -1) : Vec2(1, 0)) * pointer.scrollDelta * UNITS_PER_NOTCH);
}

void ScrollView::OnLateUpdate() {
    const float seconds = Time::UnscaledDelta();
    // Emptied before the early returns, so that no movement is left over for a later frame's
    // speed.
    const Vec2 dragged = std::exchange(m_draggedThisFrame, Vec2(0));
    if (!Content || seconds <= 0) {
        return;
    }
    if (m_dragPoint) {
        // The content has already moved in OnDrag, so only the speed is updated. At 60 frames a
        // second it goes a quarter of the way each frame, and a finger that rests pulls it down to
        // 0.
        m_velocity = Lerp(m_velocity, dragged / seconds, seconds * SPEED_FOLLOW_RATE);
        return;
    }
    // The power makes the slowing independent of the frame rate: 1000 units a second become 50
    // after one second, and the glide ends after about 1.8.
    m_velocity *= glm::length(m_velocity) > SLOWEST_GLIDE ? std::pow(SPEED_LEFT_AFTER_A_SECOND, seconds) : 0;
    MoveContent(m_velocity * seconds);
}

void ScrollView::OnDisable() {
    m_dragPoint.reset();
    m_velocity = Vec2(0);
}

}  // namespace Engine
