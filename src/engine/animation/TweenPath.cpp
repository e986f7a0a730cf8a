/*
 * Sends a component's own object along its authored waypoints. MakeTween puts the object on the
 * first point and starts a path tween over the route, and Play adds the two events to that. Both
 * steps take their points from Route, so flattening applies to the jump and the travel alike.
 */
#include "engine/animation/TweenPath.h"

#include "engine/scene/Transform.h"

namespace Engine {

void TweenPath::MoveToStart() {
    if (Waypoints.empty()) {
        return;
    }
    if (IsLocal) {
        GetTransform().SetLocalPosition(Route().front());
    } else {
        GetTransform().SetPosition(Route().front());
    }
}

Tween TweenPath::MakeTween(float duration) {
    // A path tween sets out from where the object is, so without this step it would first travel
    // to the first waypoint.
    MoveToStart();
    const auto travel = IsLocal ? Tweens::LocalPath : Tweens::Path;
    return travel(GetTransform(), Route(), duration, Type).SetEase(EaseType);
}

Tween TweenPath::Play() {
    return MakeTween(Duration).OnStart({this, [this] { Started.Invoke(); }}).OnComplete({this, [this] {
                                                                                             Completed.Invoke();
                                                                                         }});
}

std::vector<Vec3> TweenPath::Route() const {
    std::vector<Vec3> route = Waypoints;
    if (Mode == PathMode::Flat2D) {
        for (Vec3& point : route) {
            // Only the copy changes: a waypoint (1, 2, 9) becomes (1, 2, 5) for an object at z 5,
            // as it stands at this call.
            point.z = IsLocal ? GetTransform().LocalPosition().z : GetTransform().Position().z;
        }
    }
    return route;
}

void TweenPath::Reflect(TypeBuilder<TweenPath>& type) {
    type.Field("waypoints", &TweenPath::Waypoints)
        .Field("duration", &TweenPath::Duration)
        .Field("shape", &TweenPath::Type)
        .Field("mode", &TweenPath::Mode)
        .Field("isLocal", &TweenPath::IsLocal)
        .Field("ease", &TweenPath::EaseType)
        .Field("started", &TweenPath::Started)
        .Field("completed", &TweenPath::Completed)
        .Operation("Play", &TweenPath::Play);
}

REGISTER_TYPE(TweenPath, Component);

}  // namespace Engine
