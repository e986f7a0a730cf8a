/*
 * Tests turned boxes and balls against each other and against rays. A positive radius selects the
 * ball's formulas; otherwise the shape is treated as a box. Ball and ray tests first move into the
 * shape's own space, where a box is upright and centred on zero.
 */
#include "engine/input/physics/Volume.h"

#include <array>
#include <limits>

namespace Engine {
namespace {

constexpr std::array AXES{RIGHT, UP, FORWARD};

bool TouchesBall(const Volume& volume, const Volume& ball) {
    const Vec3 local = glm::inverse(volume.rotation) * (ball.center - volume.center);
    // The clamp finds the box's point nearest to the ball's centre. For half size (1, 1, 1) and a
    // centre at (3, 0, 0) that is (1, 0, 0), 2 away, so a radius of 1.5 does not reach. A ball as
    // `volume` has zero half size, which leaves the distance between centres.
    return glm::distance(local, glm::clamp(local, -volume.halfSize, volume.halfSize)) < volume.radius + ball.radius;
}

/// Two boxes are apart when their shadows are, on a face's normal or across two edges.
bool AreBoxesApart(const Volume& first, const Volume& second) {
    const auto separates = [&](Vec3 axis) {
        return std::abs(glm::dot(second.center - first.center, axis)) >
               first.ExtentAlong(axis) + second.ExtentAlong(axis);
    };
    // Up to 15 axes are tried: three face normals of each box and nine cross products of their
    // edges. One that separates them settles it.
    for (const Vec3 axis : AXES) {
        if (separates(first.rotation * axis) || separates(second.rotation * axis)) {
            return true;
        }
        for (const Vec3 otherAxis : AXES) {
            if (separates(Normalized(glm::cross(first.rotation * axis, second.rotation * otherAxis)))) {
                return true;
            }
        }
    }
    return false;
}

// The ray is in the shape's own space. Both give a negative distance for a miss.
float EnterBall(const Ray& ray, float radius) {
    // Needs a direction of unit length. From (0, 0, -5) along +z with radius 3, `nearest` is 5 and
    // `miss` is 0, so the ball is entered at 2. A start inside gives a negative result, hence a
    // miss.
    const float nearest = -glm::dot(ray.origin, ray.direction);
    const float miss = glm::length(ray.At(nearest));
    return miss > radius ? -1 : nearest - std::sqrt(radius * radius - miss * miss);
}

float EnterBox(const Ray& ray, Vec3 halfSize) {
    float enter = -1;
    float leave = std::numeric_limits<float>::infinity();
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        if (ray.direction[axis] != 0) {
            // The ray is between this axis's two faces from middle - reach to middle + reach:
            // origin -5, direction 1 and half size 1 give 4 to 6. The box is hit where the spans
            // of all axes overlap.
            const float middle = -ray.origin[axis] / ray.direction[axis];
            const float reach = halfSize[axis] / std::abs(ray.direction[axis]);
            enter = std::max(enter, middle - reach);
            leave = std::min(leave, middle + reach);
        } else if (std::abs(ray.origin[axis]) > halfSize[axis]) {
            return -1;
        }
    }
    return enter <= leave ? enter : -1;
}

}  // namespace

float Volume::ExtentAlong(Vec3 axis) const {
    // The absolute values pick the farthest corner: an unturned half size (1, 2, 3) on the axis
    // (0.6, -0.8, 0) gives 0.6 + 1.6 = 2.2.
    return glm::dot(glm::abs(glm::inverse(rotation) * axis), halfSize) + radius;
}

bool Volume::Overlaps(const Volume& other) const {
    if (other.radius > 0) {
        return TouchesBall(*this, other);
    }
    return radius > 0 ? TouchesBall(other, *this) : !AreBoxesApart(*this, other);
}

std::optional<float> Volume::Raycast(const Ray& ray) const {
    const Quat toLocal = glm::inverse(rotation);
    // Turning and shifting keep lengths, so the local distance also holds along the world ray.
    const Ray local{toLocal * (ray.origin - center), toLocal * ray.direction};
    const float distance = radius > 0 ? EnterBall(local, radius) : EnterBox(local, halfSize);
    return distance >= 0 ? std::optional(distance) : std::nullopt;
}

}  // namespace Engine
