#pragma once

#include <array>
#include <cstdint>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

/// An object's pose and, for the canvas, its rectangle.
///
/// Every object has both. The rectangle starts empty with its anchors and pivot at the centre, so outside a
/// canvas the anchored position simply is the local position. Everything is right as soon as it is set.
class Transform final : public Component {
public:
    /// Null for a root.
    Transform* Parent() const;

    Vec3 LocalPosition() const;
    void SetLocalPosition(Vec3 position);
    Quat LocalRotation() const { return m_rotation; }
    void SetLocalRotation(Quat rotation);
    Vec3 LocalEulerAngles() const { return ToEuler(m_rotation); }
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    Vec3 LocalScale() const { return m_scale; }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return LocalToWorld()[3]; }
    void SetPosition(Vec3 position);
    Quat Rotation() const;
    void SetRotation(Quat rotation);
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    /// The product of the scales from the root down; exact unless a stretched parent has a turned child.
    Vec3 WorldScale() const;

    Vec3 Forward() const { return Rotation() * FORWARD; }
    Vec3 Right() const { return Rotation() * RIGHT; }
    Vec3 Up() const { return Rotation() * UP; }
    void LookAt(Vec3 point, Vec3 up = UP) { SetRotation(LookRotation(point - Position(), up)); }
    /// Turns about the object's own axes.
    void Rotate(Vec3 degrees) { SetLocalRotation(m_rotation * FromEuler(degrees)); }

    const Mat4& LocalToWorld() const;
    Vec3 TransformPoint(Vec3 local) const { return LocalToWorld() * Vec4(local, 1); }
    /// An axis that is scaled to nothing gives 0.
    Vec3 InverseTransformPoint(Vec3 world) const;

    /// The anchors are shares of the parent's rectangle, and the pivot is a share of this one.
    Vec2 AnchorMin() const { return m_anchorMin; }
    void SetAnchorMin(Vec2 anchor);
    Vec2 AnchorMax() const { return m_anchorMax; }
    void SetAnchorMax(Vec2 anchor);
    Vec2 Pivot() const { return m_pivot; }
    void SetPivot(Vec2 pivot);
    /// From the anchors to the pivot.
    Vec2 AnchoredPosition() const { return m_position; }
    void SetAnchoredPosition(Vec2 position);
    /// How much larger the rectangle is than the span between its anchors.
    Vec2 SizeDelta() const { return m_sizeDelta; }
    void SetSizeDelta(Vec2 sizeDelta);
    /// From the lower left anchor to that corner, and from the upper right anchor to that one.
    Vec2 OffsetMin() const { return Vec2(m_position) - m_sizeDelta * m_pivot; }
    void SetOffsetMin(Vec2 offset) { SetOffsets(offset, OffsetMax()); }
    Vec2 OffsetMax() const { return OffsetMin() + m_sizeDelta; }
    void SetOffsetMax(Vec2 offset) { SetOffsets(OffsetMin(), offset); }
    void SetOffsets(Vec2 min, Vec2 max);
    /// Makes the rectangle fill its parent's.
    void Stretch();

    Vec2 Size() const;
    /// Gives the rectangle this size under its present anchors.
    void SetSize(Vec2 size);
    /// The rectangle in the object's own space, where the pivot is the origin.
    Rect LocalRect() const;
    /// Bottom left, top left, top right, bottom right.
    std::array<Vec3, 4> WorldCorners() const;

    /// Differs from its last value whenever the world pose or the rectangle may have changed; for caches.
    std::uint32_t Revision() const;

    static void Reflect(TypeBuilder<Transform>& type);

private:
    friend class SceneObject;

    template <class T>
    void Change(T& field, const T& value);
    void Invalidate();
    void Recompute() const;
    Rect ParentRect() const;
    Vec2 AnchorPoint() const;

    Vec3 m_position{0};  ///< Anchored.
    Quat m_rotation = NO_ROTATION;
    Vec3 m_scale{1};
    Vec2 m_anchorMin{0.5f};
    Vec2 m_anchorMax{0.5f};
    Vec2 m_pivot{0.5f};
    Vec2 m_sizeDelta{0};

    mutable Mat4 m_localToWorld{1};
    mutable Vec2 m_size{0};
    mutable std::uint32_t m_revision = 0;
    mutable bool m_isStale = true;  ///< If so, all descendants are stale too.
};

}  // namespace Engine
