/*
 * Turns the pointer's uneven base points into evenly spaced stamps in context.Points. Both
 * interpolators end in EmitAlong, which measures from the last stamp, so spacing carries over from
 * one segment to the next. The linear one uses straight segments; the spline one cuts its curve
 * into short pieces and redoes the newest piece until it is final. The finalizers then trim both
 * lists, keeping just what the next point needs.
 */
#include "painting/kit/filters/Interpolators.h"

#include "painting/kit/LineConfig.h"
#include "painting/kit/Point.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

namespace {

// A spacing of 0 would make the step in EmitAlong 0 and its loop endless. The spline raises small
// values to this one, while the linear filter refuses them.
constexpr float LEAST_SPLINE_SPACING = 0.01f;
constexpr std::size_t SPLINE_MEMORY = 3;
constexpr float SEGMENT_END_TOLERANCE = 1e-5f;

/// Adds the stamps between two points, each at `spacing` from the one before.
void EmitAlong(std::vector<Point>& points, const Point& from, const Point& to, float spacing, PointStatus status) {
    // Needs at least one stamp in `points`, and `from` and `to` must not refer into that list,
    // since adding to it may move its elements.
    const Vec2 way = to.Position - from.Position;
    const float lengthSquared = glm::dot(way, way);
    if (lengthSquared == 0) {
        return;
    }
    // Where the segment leaves the circle of that radius around the last stamp.
    const Vec2 fromLast = from.Position - points.back().Position;
    // Solves |fromLast + t * way| = spacing for the larger t. With the last stamp at 0, a segment
    // from 3 to 13 and spacing 5, half is 30 and the root 50, so t starts at 0.2 and steps by 0.5:
    // stamps at 5 and 10.
    const float half = glm::dot(fromLast, way);
    const float discriminant = half * half - lengthSquared * (glm::dot(fromLast, fromLast) - spacing * spacing);
    const float first = std::max(0.f, (-half + std::sqrt(std::max(0.f, discriminant))) / lengthSquared);
    const float step = spacing / std::sqrt(lengthSquared);
    // A stamp that rounding puts a hair past the end still belongs to this segment.
    for (int count = 0; first + count * step <= 1 + SEGMENT_END_TOLERANCE; ++count) {
        points.push_back(Point::Between(from, to, std::min(1.f, first + count * step)));
        points.back().Status = status;
    }
}

// Runs from p1 at t = 0 to p2 at t = 1; p0 and p3 only shape the tangents there.
Vec2 CatmullRom(Vec2 p0, Vec2 p1, Vec2 p2, Vec2 p3, float t) {
    const Vec2 squared = 2.f * p0 - 5.f * p1 + 4.f * p2 - p3;
    const Vec2 cubed = -p0 + 3.f * p1 - 3.f * p2 + p3;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + squared * t * t + cubed * t * t * t);
}

/// Adds the stamps of the curve that leads to the base point `end`.
void EmitCurve(BrushContext& context, std::size_t end, float spacing, PointStatus status) {
    const std::vector<Point>& base = context.BasePoints;
    const Point& from = base[end - 1];
    const Point& to = base[end];
    // At either end of the list the missing neighbour is replaced by the end point itself.
    const Vec2 before = base[end >= 2 ? end - 2 : 0].Position;
    const Vec2 after = base[std::min(end + 1, base.size() - 1)].Position;
    // EmitAlong needs a stamp to measure from, so the first curve places one at its start.
    if (context.Points.empty()) {
        context.Points.push_back(Point::Between(from, to, 0));
        context.Points.back().Status = status;
    }
    // About three pieces per unit of length: a distance of 2 gives 6, and even a distance of 0
    // gives one.
    const int steps = std::max(1, static_cast<int>(std::ceil(3 * glm::distance(from.Position, to.Position))));
    Point previous = from;
    for (int step = 1; step <= steps; ++step) {
        const float t = static_cast<float>(step) / steps;
        Point sample = Point::Between(from, to, t);
        sample.Position = CatmullRom(before, from.Position, to.Position, after, t);
        EmitAlong(context.Points, previous, sample, spacing, status);
        previous = sample;
    }
}

}  // namespace

float SpacingProperty::Get(const BrushContext& context) const {
    return PropertyType == SpacingType::Fixed ? Value : context.LineConfig.Spacing;
}

bool SpacedFilter::DropClosePoint(BrushContext& context) const {
    std::vector<Point>& base = context.BasePoints;
    if (base.size() < 2 ||
        glm::distance(base.back().Position, base[base.size() - 2].Position) >= Spacing.Get(context)) {
        return false;
    }
    base.pop_back();
    return true;
}

bool LinearInterpolator::FilterBody(BrushContext& context) {
    const float spacing = Spacing.Get(context);
    if (spacing <= 0) {
        Log::Error("Spacing must be greater than 0 (setup on canvas)");
        return false;
    }
    const std::vector<Point>& base = context.BasePoints;
    if (context.Points.empty()) {
        context.Points.push_back(Point::Between(base.front(), base.front(), 0));
    }
    if (base.size() >= 2) {
        // A short segment may add nothing, but its length still counts. With spacing 5 and points
        // at 0, 4 and 6, the last segment places the stamp at 5.
        EmitAlong(context.Points, base[base.size() - 2], base.back(), spacing, PointStatus::ReadyToApply);
    }
    return true;
}

void LinearInterpolator::FilterFinalizer(BrushContext& context) {
    // The next segment starts at this base point, and its spacing is measured from the last stamp.
    context.KeepNewestBasePoints(1);
    BrushContext::RemoveCopiedExceptLast(context.Points);
}

// A base point's status says whether the curve that leads to it has been committed.
bool SplineInterpolator::FilterBody(BrushContext& context) {
    std::vector<Point>& base = context.BasePoints;
    if (base.empty()) {
        Log::Warning("No input base points here");
        return false;
    }
    // A point that has hardly moved waits for the next one, so that the curve's newest piece keeps its tangent; only
    // the release point commits that piece.
    if (DropClosePoint(context) && !context.IsLastPointInLine) {
        return false;
    }
    const bool isTailFinal = context.IsLastPointInLine;
    const float spacing = std::max(LEAST_SPLINE_SPACING, Spacing.Get(context));
    // The previewed piece is about to be built again. Left in, it would appear twice, and the new
    // stamps would be spaced from its end.
    context.RemoveTemporaryPoints();
    if (base.size() == 1 && context.Points.empty() && isTailFinal) {
        context.Points.push_back(Point::Between(base.front(), base.front(), 0));
    }
    for (std::size_t end = 1; end < base.size(); ++end) {
        if (base[end].Status != PointStatus::ReadyToApply) {
            // With base points A and B the curve to B is a preview. When C arrives, B has a
            // neighbour on both sides, so its curve is rebuilt and committed, and the curve to C
            // becomes the preview.
            base[end].Status =
                end + 1 < base.size() || isTailFinal ? PointStatus::ReadyToApply : PointStatus::Temporary;
            EmitCurve(context, end, spacing, base[end].Status);
        }
    }
    return true;
}

void SplineInterpolator::FilterFinalizer(BrushContext& context) {
    // Three are needed because the previewed curve is rebuilt when the next point comes: its two
    // ends, and the point before them for the tangent.
    context.KeepNewestBasePoints(SPLINE_MEMORY);
    BrushContext::RemoveCopiedExceptLast(context.Points);
}

void SpacingProperty::Reflect(TypeBuilder<SpacingProperty>& type) {
    type.Field("PropertyType", &SpacingProperty::PropertyType).Field("Value", &SpacingProperty::Value);
}

REGISTER_TYPE(SpacedFilter, FilterWithNextNode);

void SpacedFilter::Reflect(TypeBuilder<SpacedFilter>& type) { type.Field("Spacing", &SpacedFilter::Spacing); }

REGISTER_TYPE(IgnorePositionsCloseThanSpacing, SpacedFilter);
REGISTER_TYPE(LinearInterpolator, SpacedFilter);
REGISTER_TYPE(SplineInterpolator, SpacedFilter);

}  // namespace TuschWerk
