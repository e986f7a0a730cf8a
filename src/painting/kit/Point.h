#pragma once

#include <memory>

#include "painting/kit/PointColor.h"
#include "painting/kit/TuschWerk.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace TuschWerk {

enum class PointStatus {
    NotSet = 0,
    PositionSet = 2,
    Temporary = 4,
    ReadyToApply = 8,
    NotCopiedToCanvas = 14,
    CopiedToCanvas = 16
};
REFLECT_ENUM(PointStatus, NotSet, PositionSet, Temporary, ReadyToApply, NotCopiedToCanvas, CopiedToCanvas)

/// Which of a line's two lists is meant.
enum class PointType { BasePoint = 1, InterpolatedPoint = 2, Both = 3 };
REFLECT_ENUM(PointType, BasePoint, InterpolatedPoint, Both)

/// A place that the pointer passed, or one that gets a stamp.
struct Point {
    Vec2 Position{0};
    Vec2 Size{0};
    Vec2 Offset{0};
    float Velocity = 0;
    float Rotation = 0;
    float Scale = 1;
    float Time = 0;  ///< Seconds since the line began.
    PointStatus Status = PointStatus::NotSet;
    std::shared_ptr<Engine::Material> Material;
    int basePointId = 0;
    bool IsBasePoint = false;
    TuschWerk::PointColor PointColor;

    /// A point that is ready to apply, a share `t` of the way from `from` to `to`.
    static Point Between(const Point& from, const Point& to, float t);

    bool IsCopied() const { return Status == PointStatus::CopiedToCanvas; }
};

}  // namespace TuschWerk
