/*
 * Blends two points of a line into a new one that is ready to be stamped.
 */
#include "painting/kit/Point.h"

#include "engine/render/Material.h"

namespace TuschWerk {

Point Point::Between(const Point& from, const Point& to, float t) {
    // Whatever isn't blended below, such as the material and the base point id, comes from `to`.
    Point point = to;
    point.Position = Lerp(from.Position, to.Position, t);
    point.Size = Lerp(from.Size, to.Size, t);
    point.Offset = Lerp(from.Offset, to.Offset, t);
    point.Velocity = Lerp(from.Velocity, to.Velocity, t);
    // Turns the short way round: halfway from 350 to 10 degrees is 350 + 20 * 0.5 = 360, not 180.
    point.Rotation = from.Rotation + DeltaAngle(from.Rotation, to.Rotation) * t;
    point.Scale = Lerp(from.Scale, to.Scale, t);
    point.Time = Lerp(from.Time, to.Time, t);
    point.PointColor = Lerp(from.PointColor.GetColor(), to.PointColor.GetColor(), t);
    point.Status = PointStatus::ReadyToApply;
    point.IsBasePoint = false;
    return point;
}

}  // namespace TuschWerk
