#pragma once

#include "engine/scene/Component.h"

namespace Engine {

class Transform;

/// Turns two bones about Z so that their tip reaches a target, or points at it when it is out of reach.
/// The bones are the tip's parent and grandparent. It acts only when `Solve` is called.
class LimbSolver2D : public Component {
public:
    Ref<Transform> Effector;  ///< The tip.
    Ref<Transform> Target;

    /// Notes the side to which the joint is bent now, and keeps bending it that way.
    void Initialize();
    /// True once it is initialised, for as long as it has a target and a tip with two bones.
    bool IsValid() const;
    /// A weight below 1 turns the bones only that share of the way. Does nothing unless it is valid.
    void Solve(float weight = 1);

    static void Reflect(TypeBuilder<LimbSolver2D>& type);

private:
    bool HasChain() const;

    float m_bendSign = 0;  ///< 1 bends counter-clockwise, -1 clockwise; 0 until it is initialised.
};

}  // namespace Engine
