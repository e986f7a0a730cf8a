#pragma once

#include <vector>

#include "engine/animation/Tweens.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentEvent.h"

namespace Engine {

/// Which of the waypoints' coordinates a path follows.
enum class PathMode {
    Full3D,
    Flat2D,  ///< The object keeps its z.
};
REFLECT_ENUM(PathMode, Full3D, Flat2D)

/// A route authored in content, for its own object to travel.
class TweenPath : public Component {
public:
    std::vector<Vec3> Waypoints;
    float Duration = 1;
    PathType Type = PathType::Linear;
    PathMode Mode = PathMode::Full3D;
    bool IsLocal = true;  ///< The waypoints are local positions, not world positions.
    Ease EaseType = Ease::Linear;
    ContentEvent<> Started;
    ContentEvent<> Completed;

    /// Puts the object on the first waypoint.
    void MoveToStart();
    /// Puts the object on the first waypoint and tweens it along the others. The tween has no callbacks.
    Tween MakeTween(float duration);
    /// Travels the route in its own duration and raises both events.
    Tween Play();

    static void Reflect(TypeBuilder<TweenPath>& type);

private:
    std::vector<Vec3> Route() const;
};

}  // namespace Engine
