/*
 * Collects the points of one open line and hands them to its brush's filters. `AddPoint` records
 * what the pointer gave, `ApplyFilters` starts the chain, and the other methods let filters walk
 * and trim the two lists. Those methods expect points in order of age, with the copied ones at the
 * front.
 */
#include "painting/kit/BrushContext.h"

#include <algorithm>

#include "engine/canvas/Canvas.h"
#include "engine/render/Material.h"
#include "painting/kit/Brush.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/InputController.h"
#include "painting/kit/LineConfig.h"

namespace TuschWerk {

namespace {

constexpr float LONGEST_VELOCITY_STEP = 0.05f;  ///< Seconds.

void ForEachUncopied(std::vector<Point>& points, const std::function<void(Point&)>& action) {
    for (auto point = points.rbegin(); point != points.rend() && !point->IsCopied(); ++point) {
        action(*point);
    }
}

}  // namespace

BrushContext::BrushContext(CanvasController& canvas, TuschWerk::LineConfig& lineConfig, InputController& source)
    : Canvas(canvas), LineConfig(lineConfig), SourceInputHandler(source), m_startTime(Time::UnscaledNow()) {}

void BrushContext::AddPoint(Vec2 worldPosition) {
    Point point;
    point.basePointId = m_pointId++;
    point.IsBasePoint = true;
    point.Position = worldPosition;
    point.Size = LineConfig.Brush->BaseSize;
    point.Time = Time::UnscaledNow() - m_startTime;

    IsFirstPointInLine = point.basePointId == 0;
    if (IsFirstPointInLine) {
        FirstPointPixelPosition = worldPosition - Vec2(Canvas.GetTransform().Position());
        FirstPointUVPosition = Canvas.WorldToUV(worldPosition);
        SourceInputHandler.FirstClickUV = FirstPointUVPosition;
        SourceInputHandler.FirstClickWorld = worldPosition;
    } else {
        // The step is held to 0.05 seconds, so that a pause does not make the line look slow: 1
        // unit after 0.2 seconds counts as 20 units per second, not 5.
        const float seconds = std::clamp(point.Time - m_previous.Time, 0.f, LONGEST_VELOCITY_STEP);
        point.Velocity = glm::distance(worldPosition, m_previous.Position) / seconds;
    }
    BasePoints.push_back(point);
    // Kept apart from `BasePoints`, which may be trimmed before the next point comes.
    m_previous = point;
}

void BrushContext::ApplyFilters(bool isLast) {
    IsLastPointInLine = isLast;
    LineConfig.Brush->StartFilter->Apply(*this);
}

void BrushContext::ForEachUncopiedToCanvasPoint(PointType type, const std::function<void(Point&)>& action) {
    if (type != PointType::BasePoint) {
        ForEachUncopied(Points, action);
    }
    if (type != PointType::InterpolatedPoint) {
        ForEachUncopied(BasePoints, action);
    }
}

// Stops at the first point from the end that is not temporary, so temporary points have to lie
// together at the end.
void BrushContext::RemoveTemporaryPoints() {
    while (!Points.empty() && Points.back().Status == PointStatus::Temporary) {
        Points.pop_back();
    }
}

// With three copied points before two uncopied ones, the first two go and the third stays. If the
// front point is uncopied, nothing goes.
void BrushContext::RemoveCopiedExceptLast(std::vector<Point>& points) {
    const auto firstUncopied = std::ranges::find_if_not(points, &Point::IsCopied);
    if (firstUncopied != points.begin()) {
        points.erase(points.begin(), firstUncopied - 1);
    }
}

void BrushContext::KeepNewestBasePoints(std::size_t count) {
    if (BasePoints.size() > count) {
        BasePoints.erase(BasePoints.begin(), BasePoints.end() - count);
    }
}

}  // namespace TuschWerk
