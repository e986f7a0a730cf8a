/*
 * Keeps an object's pose and canvas rectangle as local fields and derives the world matrix and the
 * size from them on demand. Setters end in Change, which marks this transform and its descendants
 * stale; LocalToWorld, Size and Revision go through Recompute, which brings the parent up to date
 * first. The stored position is measured from a point in the parent's rectangle, so the local
 * position is worked out at each read and follows the parent's size.
 */
#include "engine/scene/Transform.h"

namespace Engine {

REGISTER_TYPE(Transform, Component);

// The position is exposed as the raw anchored field with its z, because LocalPosition depends on
// the parent's rectangle and AnchoredPosition drops z.
void Transform::Reflect(TypeBuilder<Transform>& type) {
    type.Property("anchorMin", &Transform::AnchorMin, &Transform::SetAnchorMin)
        .Property("anchorMax", &Transform::AnchorMax, &Transform::SetAnchorMax)
        .Property("pivot", &Transform::Pivot, &Transform::SetPivot)
        .Property("size", &Transform::SizeDelta, &Transform::SetSizeDelta)
        .Property(
            "position", [](Transform& self) { return self.m_position; },
            [](Transform& self, Vec3 position) { self.Change(self.m_position, position); })
        .Property("rotation", &Transform::LocalEulerAngles, &Transform::SetLocalEulerAngles)
        .Property("scale", &Transform::LocalScale, &Transform::SetLocalScale);
}

Transform* Transform::Parent() const {
    const SceneObject* parent = Owner().Parent();
    return parent ? &parent->GetTransform() : nullptr;
}

Vec3 Transform::LocalPosition() const { return m_position + Vec3(AnchorPoint(), 0); }

void Transform::SetLocalPosition(Vec3 position) { Change(m_position, position - Vec3(AnchorPoint(), 0)); }

void Transform::SetLocalRotation(Quat rotation) { Change(m_rotation, glm::normalize(rotation)); }

void Transform::SetLocalScale(Vec3 scale) { Change(m_scale, scale); }

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(Parent() ? Parent()->InverseTransformPoint(position) : position);
}

Quat Transform::Rotation() const { return Parent() ? Parent()->Rotation() * m_rotation : m_rotation; }

void Transform::SetRotation(Quat rotation) {
    SetLocalRotation(Parent() ? glm::inverse(Parent()->Rotation()) * rotation : rotation);
}

Vec3 Transform::WorldScale() const { return Parent() ? Parent()->WorldScale() * m_scale : m_scale; }

const Mat4& Transform::LocalToWorld() const {
    Recompute();
    return m_localToWorld;
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    const Vec3 inParent = Parent() ? Parent()->InverseTransformPoint(world) : world;
    const Vec3 scaled = glm::inverse(m_rotation) * (inParent - LocalPosition());
    // The boolean mix selects and does not blend, so the infinity or NaN of a division by 0 never
    // gets through: (6, 3, 4) under scale (2, 0, 1) gives (3, 0, 4).
    return glm::mix(scaled / m_scale, Vec3(0), glm::equal(m_scale, Vec3(0)));
}

void Transform::SetAnchorMin(Vec2 anchor) { Change(m_anchorMin, anchor); }

void Transform::SetAnchorMax(Vec2 anchor) { Change(m_anchorMax, anchor); }

void Transform::SetPivot(Vec2 pivot) { Change(m_pivot, pivot); }

void Transform::SetAnchoredPosition(Vec2 position) { Change(m_position, Vec3(position, m_position.z)); }

void Transform::SetSizeDelta(Vec2 sizeDelta) { Change(m_sizeDelta, sizeDelta); }

void Transform::SetOffsets(Vec2 min, Vec2 max) {
    SetSizeDelta(max - min);
    // Needs the new m_sizeDelta, so the size is set first. Offsets 10 and -10 with pivot 0.5 give
    // size delta -20 and position 0.
    SetAnchoredPosition(min + m_sizeDelta * m_pivot);
}

void Transform::Stretch() {
    SetAnchorMin(Vec2(0));
    SetAnchorMax(Vec2(1));
    SetOffsets(Vec2(0), Vec2(0));
}

Vec2 Transform::Size() const {
    Recompute();
    return m_size;
}

// Solves Recompute's size formula for the delta: 150 wide in a parent of 200 with anchors 0.25 and
// 0.75 needs 150 - 100 = 50.
void Transform::SetSize(Vec2 size) { SetSizeDelta(size - ParentRect().Size() * (m_anchorMax - m_anchorMin)); }

Rect Transform::LocalRect() const {
    const Vec2 size = Size();
    return {-size.x * m_pivot.x, -size.y * m_pivot.y, size.x, size.y};
}

std::array<Vec3, 4> Transform::WorldCorners() const {
    const Vec2 min = LocalRect().Min();
    const Vec2 max = LocalRect().Max();
    return {TransformPoint({min, 0}), TransformPoint({min.x, max.y, 0}), TransformPoint({max, 0}),
            TransformPoint({max.x, min.y, 0})};
}

std::uint32_t Transform::Revision() const {
    Recompute();
    return m_revision;
}

template <class T>
void Transform::Change(T& field, const T& value) {
    if (field != value) {
        field = value;
        Invalidate();
    }
}

void Transform::Invalidate() {
    // Stopping at a stale transform is right only because its descendants are stale too. Recompute
    // keeps that true by refreshing the parent before it clears its own flag.
    if (!std::exchange(m_isStale, true)) {
        for (const SceneObject* child : Owner().Children()) {
            child->GetTransform().Invalidate();
        }
    }
}

void Transform::Recompute() const {
    if (!m_isStale) {
        return;
    }
    Mat4 local = glm::mat4_cast(m_rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the rotation's columns applies the scale before the rotation;
        // InverseTransformPoint undoes the steps in the opposite order.
        local[axis] *= m_scale[axis];
    }
    local[3] = Vec4(LocalPosition(), 1);
    m_localToWorld = Parent() ? Parent()->LocalToWorld() * local : local;
    m_size = ParentRect().Size() * (m_anchorMax - m_anchorMin) + m_sizeDelta;
    ++m_revision;
    m_isStale = false;
}

Rect Transform::ParentRect() const { return Parent() ? Parent()->LocalRect() : Rect(); }

Vec2 Transform::AnchorPoint() const {
    const Rect parent = ParentRect();
    // The pivot picks the point between the anchors: a parent from -100 to 100 with anchors 0 and
    // 1 and pivot 0.25 gives -100 + 200 * 0.25 = -50.
    return parent.Min() + parent.Size() * glm::mix(m_anchorMin, m_anchorMax, m_pivot);
}

}  // namespace Engine
