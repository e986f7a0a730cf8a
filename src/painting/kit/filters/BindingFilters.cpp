/*
 * Each filter overwrites one property of a point in place, taking the value from the line
 * configuration, the canvas, a fixed setting or the point's own data. Since they all write to the
 * same point, their order in a brush matters: a later filter sees, and may replace, what an
 * earlier one wrote. None of them adds or removes points.
 */
#include "painting/kit/BrushContext.h"
#include "painting/kit/Point.h"
#include "painting/kit/PointColor.h"
#include "painting/kit/TuschWerk.h"
#include "painting/kit/filters/PointFilter.h"

namespace TuschWerk {

// Filters that give points a value from the line, the canvas or the stroke itself. Only brushes name them.
namespace {

// The whole colour is replaced, alpha included, so SetFixedAlpha has an effect only when it comes
// after this filter.
class BindColorToLineConfig : public PointFilter {
    void Change(Point& point, BrushContext& context) override { point.PointColor = context.LineConfig.Color; }
};

class BindColorToDefaultCanvasColor : public PointFilter {
    void Change(Point& point, BrushContext& context) override { point.PointColor = context.Canvas.DefaultBGColor; }
};

class BindScaleToLineConfig : public PointFilter {
    void Change(Point& point, BrushContext& context) override { point.Scale = context.LineConfig.Scale; }
};

class SetFixedAlpha : public PointFilter {
public:
    float Alpha = 0;
    static void Reflect(TypeBuilder<SetFixedAlpha>& type);

private:
    void Change(Point& point, BrushContext&) override { point.PointColor.Set(PointColor::Channel::Alpha, Alpha); }
};

/// Turns each point the way that the stroke goes there.
class AlignAlongPath : public PointFilter {
public:
    float AngleAdd = 0;
    static void Reflect(TypeBuilder<AlignAlongPath>& type);

private:
    void Change(Point& point, BrushContext& context) override {
        // The point must be an element of the list chosen here, because its index is worked out
        // from its address. A copy of a point would give a meaningless index.
        const std::vector<Point>& line = point.IsBasePoint ? context.BasePoints : context.Points;
        // A lone point has no direction yet and keeps the rotation it had.
        if (line.size() >= 2) {
            // The first point has none before it, so index 0 becomes 1 and it takes the direction
            // towards the second point.
            const auto index = std::max<std::ptrdiff_t>(1, &point - line.data());
            const Vec2 way = line[index].Position - line[index - 1].Position;
            // A step from (0, 0) to (0, 5) gives 90 degrees, to which AngleAdd is added.
            point.Rotation = glm::degrees(std::atan2(way.y, way.x)) + AngleAdd;
        }
    }
};

struct ScaleAtVelocity {
    float Scale = 1;
    float Velocity = 0;
    static void Reflect(TypeBuilder<ScaleAtVelocity>& type);
};

// Maps the range between the two velocities onto the range between the two scales. With the
// defaults, faster points get smaller: 5250 lies halfway from 500 to 10000, so the scale is 0.55,
// halfway from 1 to 0.1.
class BindScaleToVelocity : public PointFilter {
public:
    ScaleAtVelocity Min{1, 500};
    ScaleAtVelocity Max{0.1f, 10000};
    static void Reflect(TypeBuilder<BindScaleToVelocity>& type);

private:
    void Change(Point& point, BrushContext&) override {
        point.Scale = Lerp(Min.Scale, Max.Scale, InverseLerp(Min.Velocity, Max.Velocity, point.Velocity));
    }
};

struct HueAtVelocity {
    float Hue = 0;
    float Velocity = 0;
    static void Reflect(TypeBuilder<HueAtVelocity>& type);
};

class BindHueOffsetToVelocity : public PointFilter {
public:
    HueAtVelocity Min{0, 500};
    HueAtVelocity Max{0.1f, 1000};
    static void Reflect(TypeBuilder<BindHueOffsetToVelocity>& type);

private:
    // The offset is added to the hue that the point already has, so a filter that sets the colour
    // must come first. Hue is a circle from 0 to 1: at velocity 750 the defaults give an offset of
    // 0.05, and a hue of 0.98 wraps round to 0.03.
    void Change(Point& point, BrushContext&) override {
        const float offset = Lerp(Min.Hue, Max.Hue, InverseLerp(Min.Velocity, Max.Velocity, point.Velocity));
        point.PointColor.Set(PointColor::Channel::Hue,
                             Repeat(point.PointColor.Get(PointColor::Channel::Hue) + offset, 1));
    }
};

class BindColorToScale : public PointFilter {
public:
    PointColor::Channel ChangeType = PointColor::Channel::Red;
    static void Reflect(TypeBuilder<BindColorToScale>& type);

private:
    // Uses the scale as it stands at this moment, so filters that set it must run earlier. A scale
    // of 1.5 is stored as 1.
    void Change(Point& point, BrushContext&) override { point.PointColor.Set(ChangeType, Clamp01(point.Scale)); }
};

}  // namespace

REGISTER_TYPE(BindColorToLineConfig, PointFilter);
REGISTER_TYPE(BindColorToDefaultCanvasColor, PointFilter);
REGISTER_TYPE(BindScaleToLineConfig, PointFilter);
REGISTER_TYPE(SetFixedAlpha, PointFilter);

void SetFixedAlpha::Reflect(TypeBuilder<SetFixedAlpha>& type) { type.Field("Alpha", &SetFixedAlpha::Alpha); }

REGISTER_TYPE(AlignAlongPath, PointFilter);

void AlignAlongPath::Reflect(TypeBuilder<AlignAlongPath>& type) { type.Field("AngleAdd", &AlignAlongPath::AngleAdd); }

void ScaleAtVelocity::Reflect(TypeBuilder<ScaleAtVelocity>& type) {
    type.Field("Scale", &ScaleAtVelocity::Scale).Field("Velocity", &ScaleAtVelocity::Velocity);
}

REGISTER_TYPE(BindScaleToVelocity, PointFilter);

void BindScaleToVelocity::Reflect(TypeBuilder<BindScaleToVelocity>& type) {
    type.Field("Min", &BindScaleToVelocity::Min).Field("Max", &BindScaleToVelocity::Max);
}

void HueAtVelocity::Reflect(TypeBuilder<HueAtVelocity>& type) {
    type.Field("Hue", &HueAtVelocity::Hue).Field("Velocity", &HueAtVelocity::Velocity);
}

REGISTER_TYPE(BindHueOffsetToVelocity, PointFilter);

void BindHueOffsetToVelocity::Reflect(TypeBuilder<BindHueOffsetToVelocity>& type) {
    type.Field("Min", &BindHueOffsetToVelocity::Min).Field("Max", &BindHueOffsetToVelocity::Max);
}

REGISTER_TYPE(BindColorToScale, PointFilter);

void BindColorToScale::Reflect(TypeBuilder<BindColorToScale>& type) {
    type.Field("ChangeType", &BindColorToScale::ChangeType);
}

}  // namespace TuschWerk
