/*
 * Edits the point lists in BrushContext before they are drawn, and in two cases steers something
 * else: which filter runs next, or the screen camera. Most classes here derive from ListFilter,
 * whose FilterBody calls Edit once per run and then lets the chain go on. They share no state of
 * their own; what one filter leaves in BasePoints, Points and the points' Status is what the next
 * one sees, so their order in a brush decides the result.
 */
#include "engine/input/Input.h"
#include "engine/input/TouchPoint.h"
#include "engine/render/Camera.h"
#include "painting/kit/ScreenCameraController.h"
#include "painting/kit/filters/PointFilter.h"

namespace TuschWerk {

// Filters that add, drop and mark points, or steer the chain. Only brushes name them.
namespace {

/// One that never stops the chain, and needs a base point to work on.
class ListFilter : public FilterWithNextNode {
    // Final, so that no subclass can get round the check for an empty list. Each Edit below may
    // therefore call BasePoints.back() without testing first.
    bool FilterBody(BrushContext& context) final {
        if (!context.BasePoints.empty()) {
            Edit(context);
        }
        return true;
    }
    virtual void Edit(BrushContext& context) = 0;
};

class RemoveDuplicateLastInputPositions : public ListFilter {
    void Edit(BrushContext& context) override {
        std::vector<Point>& base = context.BasePoints;
        // Positions are compared exactly, and at most one point goes per run. A list A, B, B
        // becomes A, B; the size test keeps the index from running below zero.
        if (base.size() >= 2 && base.back().Position == base[base.size() - 2].Position) {
            base.pop_back();
        }
    }
};

class RemoveAppliedPointsExceptLast : public ListFilter {
public:
    TuschWerk::PointType PointType = TuschWerk::PointType::Both;
    static void Reflect(TypeBuilder<RemoveAppliedPointsExceptLast>& type);

private:
    void Edit(BrushContext& context) override {
        // Each test excludes the opposite type, so that Both passes the two of them: BasePoint
        // trims only BasePoints, InterpolatedPoint only Points.
        if (PointType != TuschWerk::PointType::BasePoint) {
            BrushContext::RemoveCopiedExceptLast(context.Points);
        }
        if (PointType != TuschWerk::PointType::InterpolatedPoint) {
            BrushContext::RemoveCopiedExceptLast(context.BasePoints);
        }
    }
};

class CloneLastBasePointToPoints : public ListFilter {
    void Edit(BrushContext& context) override {
        context.Points.push_back(context.BasePoints.back());
        // Only the copy loses the flag; the base point stays in BasePoints and keeps its own.
        context.Points.back().IsBasePoint = false;
    }
};

/// The first point is only previewed until a second one gives the line a direction.
class DrawFirstPoint : public ListFilter {
    void Edit(BrushContext& context) override {
        // A point already on the canvas is left alone, since a new ReadyToApply status would make
        // RenderSwatchCB stamp it again.
        if (!context.Points.empty() && !context.Points.front().IsCopied()) {
            context.Points.front().Status =
                context.BasePoints.size() >= 2 ? PointStatus::ReadyToApply : PointStatus::Temporary;
        }
    }
};

class SetLastBasePointStatus : public ListFilter {
public:
    // Bit flags, so that PointState can name several places: 5 means the first and the last point,
    // but none between.
    enum Place { FIRST = 1, MIDDLE = 2, LAST = 4 };

    TuschWerk::PointStatus PointStatus = TuschWerk::PointStatus::ReadyToApply;
    int PointState = FIRST | MIDDLE | LAST;
    static void Reflect(TypeBuilder<SetLastBasePointStatus>& type);

private:
    void Edit(BrushContext& context) override {
        // A line's only point can be first and last at once, giving 1 | 4 = 5, and then either
        // flag in PointState matches. With neither end set, the point counts as MIDDLE.
        const int ends = (context.IsFirstPointInLine ? FIRST : 0) | (context.IsLastPointInLine ? LAST : 0);
        if ((PointState & (ends != 0 ? ends : MIDDLE)) != 0) {
            context.BasePoints.back().Status = PointStatus;
        }
    }
};

class SetLastPointReadyToApply : public ListFilter {
    void Edit(BrushContext& context) override { context.BasePoints.back().Status = PointStatus::ReadyToApply; }
};

class SetReadyAllPointsExceptLast : public ListFilter {
    void Edit(BrushContext& context) override {
        context.ForEachUncopiedToCanvasPoint(PointType::InterpolatedPoint,
                                             [](Point& point) { point.Status = PointStatus::ReadyToApply; });
    }
};

/// One stamp over the whole page.
class FloodFillFilter : public ListFilter {
    void Edit(BrushContext& context) override {
        // Between the last base point and itself there is nothing to blend, so this yields a point
        // with that one's look, whose place and size are then replaced.
        Point fill = Point::Between(context.BasePoints.back(), context.BasePoints.back(), 0);
        fill.Position = context.Canvas.GetTransform().Position();
        fill.Size = context.Canvas.WorldSpaceSize;
        context.Points = {fill};
        // With no base points left, any ListFilter later in the same run skips its Edit, and the
        // single fill in Points stays as it is.
        context.BasePoints.clear();
    }
};

// A fork in the chain: it has no next node of its own, so a branch left unset ends the chain
// there. Alpha must be exactly 1 for Yes; 0.99 already takes No.
class IsDefaultColorOpaque : public IFilter {
public:
    Ref<IFilter> Yes;
    Ref<IFilter> No;
    static void Reflect(TypeBuilder<IsDefaultColorOpaque>& type);

private:
    void Apply(BrushContext& context) override {
        if (IFilter* next = context.Canvas.DefaultBGColor.a == 1 ? Yes : No) {
            next->Apply(context);
        }
    }
};

/// Two fingers pan and zoom the screen camera.
class CameraControllFilter : public FilterWithNextNode {
public:
    float ScreenMagnitudeToCameraStepRatio = 0.5f;
    static void Reflect(TypeBuilder<CameraControllFilter>& type);

private:
    bool FilterBody(BrushContext& context) override {
        // The cast gives null for any other input handler, and the filter then just passes the run
        // on.
        auto* screen = dynamic_cast<ScreenCameraController*>(&context.SourceInputHandler);
        if (!screen || Input::TouchCount() < 2) {
            return true;
        }
        const TouchPoint& first = Input::Touches()[0];
        const TouchPoint& second = Input::Touches()[1];
        const Vec2 span = second.position - first.position;
        // Taking each finger's last movement back out of span gives the previous span. Fingers now
        // 100 apart, of which the second just moved 20 outwards, were 80 apart, so spread is 20.
        const float spread = glm::length(span) - glm::length(span - second.deltaPosition + first.deltaPosition);
        const Vec2 pan = (first.deltaPosition + second.deltaPosition) * ScreenMagnitudeToCameraStepRatio;
        // Both terms are subtracted: the camera moves against the fingers so that the picture
        // follows them, and a wider spread shrinks the view, which zooms in. At ratio 0.5, a
        // spread of 20 takes 10 off OrthographicSize.
        screen->CameraSize.MoveTo(Vec2(screen->GetTransform().Position()) - pan,
                                  screen->Camera->OrthographicSize - spread * ScreenMagnitudeToCameraStepRatio);
        return true;
    }
};

}  // namespace

REGISTER_TYPE(RemoveDuplicateLastInputPositions, FilterWithNextNode);
REGISTER_TYPE(CloneLastBasePointToPoints, FilterWithNextNode);
REGISTER_TYPE(DrawFirstPoint, FilterWithNextNode);
REGISTER_TYPE(SetLastPointReadyToApply, FilterWithNextNode);
REGISTER_TYPE(SetReadyAllPointsExceptLast, FilterWithNextNode);
REGISTER_TYPE(FloodFillFilter, FilterWithNextNode);
REGISTER_TYPE(RemoveAppliedPointsExceptLast, FilterWithNextNode);

void RemoveAppliedPointsExceptLast::Reflect(TypeBuilder<RemoveAppliedPointsExceptLast>& type) {
    type.Field("PointType", &RemoveAppliedPointsExceptLast::PointType);
}

REGISTER_TYPE(SetLastBasePointStatus, FilterWithNextNode);

void SetLastBasePointStatus::Reflect(TypeBuilder<SetLastBasePointStatus>& type) {
    type.Field("PointStatus", &SetLastBasePointStatus::PointStatus)
        .Field("PointState", &SetLastBasePointStatus::PointState);
}

REGISTER_TYPE(IsDefaultColorOpaque, IFilter);

void IsDefaultColorOpaque::Reflect(TypeBuilder<IsDefaultColorOpaque>& type) {
    type.Field("Yes", &IsDefaultColorOpaque::Yes).Field("No", &IsDefaultColorOpaque::No);
}

REGISTER_TYPE(CameraControllFilter, FilterWithNextNode);

void CameraControllFilter::Reflect(TypeBuilder<CameraControllFilter>& type) {
    type.Field("ScreenMagnitudeToCameraStepRatio", &CameraControllFilter::ScreenMagnitudeToCameraStepRatio);
}

}  // namespace TuschWerk
