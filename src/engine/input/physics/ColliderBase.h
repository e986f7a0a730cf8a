#pragma once

#include <optional>

#include "engine/core/Math.h"
#include "engine/scene/Component.h"

namespace Engine {

enum class ContactStage { Enter, Stay, Exit };

/// What 2D and 3D colliders share: a shape that follows the object's transform, takes hits while it is enabled,
/// and reports its overlaps to the interfaces of `ContactHandlers.h`.
class ColliderBase : public Component {
public:
    bool IsTrigger() const { return m_isTrigger; }
    void SetTrigger(bool isTrigger) { m_isTrigger = isTrigger; }

    /// The object of the nearest body from this one up; null without one.
    virtual SceneObject* BodyObject() const = 0;
    /// Who takes its hits: the body's object, or else its own.
    SceneObject& HitObject() const;
    /// The middle of the shape, in the world.
    virtual Vec3 WorldCenter() const = 0;
    /// How far along the ray the shape is met.
    virtual std::optional<float> Raycast(const Ray& ray) const = 0;

    static void Reflect(TypeBuilder<ColliderBase>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    friend class ContactSystem;

    /// The box around the shape, as seen along Z.
    virtual Rect WorldBounds() const = 0;
    /// False for a collider of the other dimension.
    virtual bool Overlaps(const ColliderBase& other) const = 0;
    /// The collider that stands for this one in overlaps.
    virtual ColliderBase& Representative() { return *this; }
    virtual void Notify(Component& listener, ColliderBase& other, ContactStage stage, bool isTrigger) const = 0;

    bool m_isTrigger = false;
};

}  // namespace Engine
