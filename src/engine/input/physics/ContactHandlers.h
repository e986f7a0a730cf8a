#pragma once

namespace Engine {

class Collider;
class Collider2D;

/// Hears the overlaps of the colliders on its object, and of those that belong to its object's body.
///
/// A pair is a trigger overlap when either collider is a trigger, and otherwise a collision, provided that one
/// of them has a body. Nothing is pushed apart. Colliders of one body ignore each other. A disabled component
/// hears all this too, and a collider that is disabled or destroyed reports its exits at once.
class IContactHandler2D {
public:
    virtual ~IContactHandler2D() = default;
    virtual void OnTriggerEnter2D(Collider2D& /*other*/) {}
    /// In every frame after the one of the enter.
    virtual void OnTriggerStay2D(Collider2D& /*other*/) {}
    virtual void OnTriggerExit2D(Collider2D& /*other*/) {}
    virtual void OnCollisionEnter2D(Collider2D& /*other*/) {}
    virtual void OnCollisionExit2D(Collider2D& /*other*/) {}
};

/// The same for 3D colliders.
class IContactHandler {
public:
    virtual ~IContactHandler() = default;
    virtual void OnTriggerEnter(Collider& /*other*/) {}
    virtual void OnTriggerStay(Collider& /*other*/) {}
    virtual void OnTriggerExit(Collider& /*other*/) {}
    virtual void OnCollisionEnter(Collider& /*other*/) {}
    virtual void OnCollisionExit(Collider& /*other*/) {}
};

}  // namespace Engine
