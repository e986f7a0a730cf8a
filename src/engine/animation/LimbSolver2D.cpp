#include "engine/animation/LimbSolver2D.h"

#include "engine/scene/Transform.h"

namespace Engine {
namespace {

/// Degrees counter-clockwise from one direction to another.
float TurnBetween(Vec2 from, Vec2 to) {
    return glm::degrees(std::atan2(from.x * to.y - from.y * to.x, glm::dot(from, to)));
}

Vec2 Span(const Transform& from, const Transform& to) { return to.Position() - from.Position(); }

/// Turns the bone about the world's Z, until its end lies in the given direction.
void Aim(Transform& bone, const Transform& end, Vec2 direction) {
    // Under a mirrored parent a turn shows the other way round.
    const Vec3 scale = bone.Parent() ? bone.Parent()->WorldScale() : Vec3(1);
    const float degrees = TurnBetween(Span(bone, end), direction) * std::copysign(1.f, scale.x * scale.y);
    bone.SetRotation(AngleAxis(degrees, FORWARD) * bone.Rotation());
}

}  // namespace

void LimbSolver2D::Initialize() {
    if (HasChain()) {
        const Transform& lower = *Effector->Parent();
        m_bendSign = std::copysign(1.f, TurnBetween(Span(*lower.Parent(), lower), Span(lower, *Effector)));
    }
}

bool LimbSolver2D::IsValid() const { return m_bendSign != 0 && HasChain(); }

bool LimbSolver2D::HasChain() const { return Target && Effector && Effector->Parent() && Effector->Parent()->Parent(); }

void LimbSolver2D::Solve(float weight) {
    if (!IsValid()) {
        return;
    }
    Transform& lower = *Effector->Parent();
    Transform& upper = *lower.Parent();
    const Quat upperBefore = upper.LocalRotation();
    const Quat lowerBefore = lower.LocalRotation();

    const Vec2 reach = Span(upper, *Target);
    const float upperLength = glm::length(Span(upper, lower));
    const float lowerLength = glm::length(Span(lower, *Effector));
    const float distance = glm::length(reach);
    if (upperLength * distance > 0) {
        // The law of cosines gives the angle by which the upper bone leaves the straight line to the target.
        const float cosine = (upperLength * upperLength + distance * distance - lowerLength * lowerLength) /
                             (2 * upperLength * distance);
        const float spread = glm::degrees(std::acos(std::clamp(cosine, -1.f, 1.f)));
        Aim(upper, lower, AngleAxis(-m_bendSign * spread, FORWARD) * Vec3(reach, 0));
    }
    Aim(lower, *Effector, Span(lower, *Target));

    upper.SetLocalRotation(glm::slerp(upperBefore, upper.LocalRotation(), Clamp01(weight)));
    lower.SetLocalRotation(glm::slerp(lowerBefore, lower.LocalRotation(), Clamp01(weight)));
}

void LimbSolver2D::Reflect(TypeBuilder<LimbSolver2D>& type) {
    type.Field("effector", &LimbSolver2D::Effector).Field("target", &LimbSolver2D::Target);
}

REGISTER_TYPE(LimbSolver2D, Component);

}  // namespace Engine
