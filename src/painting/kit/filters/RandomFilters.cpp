/*
 * Gives points random offsets, scales, turns and colours, and gives each line a random place in
 * the clipping mask. The point filters draw anew for each point in Change, except JitterFlip,
 * which draws once in Prepare. Some replace a value and others add to it or multiply it, so a
 * replacing filter must come before those that build on its result.
 */
#include "painting/kit/Brush.h"
#include "painting/kit/BrushContext.h"
#include "painting/kit/Point.h"
#include "painting/kit/PointColor.h"
#include "painting/kit/TuschWerk.h"
#include "painting/kit/filters/PointFilter.h"

namespace TuschWerk {

// Filters that scatter points. Only brushes name them.
namespace {

Vec2 RandomDirection() { return AngleAxis(Random::Range(0.f, 360.f), FORWARD) * RIGHT; }

class JitterPosition : public PointFilter {
public:
    float Offset = 5;
    static void Reflect(TypeBuilder<JitterPosition>& type);

private:
    // The distance is drawn evenly, so points crowd towards the middle: half of them land within
    // half of Offset, which is only a quarter of the area. Position itself stays untouched;
    // RenderSwatchCB adds the offset when it draws.
    void Change(Point& point, BrushContext&) override { point.Offset = RandomDirection() * Random::Range(0.f, Offset); }
};

class MoveToRandomOffset : public PointFilter {
public:
    float Radius = 50;
    bool MultiplyToBrushSize = false;
    static void Reflect(TypeBuilder<MoveToRandomOffset>& type);

private:
    void Change(Point& point, BrushContext&) override {
        // With MultiplyToBrushSize, Radius is a factor and not a length: a size of 20 by 10 and a
        // Radius of 2 reach 40 by 20, an ellipse.
        const Vec2 reach = MultiplyToBrushSize ? point.Size * Radius : Vec2(Radius);
        // The square root spreads points evenly over the area. A draw of 0.25 gives half the
        // reach, so a quarter of the points fall in the inner quarter of the area.
        point.Offset = RandomDirection() * std::sqrt(Random::Value()) * reach;
    }
};

class RandomScale : public PointFilter {
public:
    float ScaleMax = 1;
    float ScaleMin = 0.1f;
    static void Reflect(TypeBuilder<RandomScale>& type);

private:
    void Change(Point& point, BrushContext&) override { point.Scale = Random::Range(ScaleMin, ScaleMax); }
};

// Keeps the scale set before it: 0.5 with a draw of 0.4 becomes 0.2, where RandomScale would make
// it 0.4.
class JitterScale : public RandomScale {
    void Change(Point& point, BrushContext&) override { point.Scale *= Random::Range(ScaleMin, ScaleMax); }
};

/// Turns all the points of one call round, or none of them.
class JitterFlip : public PointFilter {
    // The whole-number arguments matter: with floats the draw could be a fraction, and the turn
    // any angle instead of 0 or 180 degrees.
    void Prepare(BrushContext&) override { m_turn = 180.f * Random::Range(0, 2); }
    void Change(Point& point, BrushContext&) override { point.Rotation += m_turn; }

    float m_turn = 0;
};

class RandomRotation : public PointFilter {
public:
    float MinAngle = 0;
    float MaxAngle = 360;
    static void Reflect(TypeBuilder<RandomRotation>& type);

private:
    void Change(Point& point, BrushContext&) override { point.Rotation = Random::Range(MinAngle, MaxAngle); }
};

class RandomColor : public PointFilter {
    void Change(Point& point, BrushContext&) override {
        point.PointColor = Color{Random::Value(), Random::Value(), Random::Value(), 1};
    }
};

class RandomHue : public PointFilter {
    void Change(Point& point, BrushContext&) override {
        point.PointColor.Set(PointColor::Channel::Hue, Random::Value());
    }
};

class RandomClippingMaskOnBegining : public FilterWithNextNode {
public:
    Vec2 baseVector{0};  ///< The offset of the line begun last.
    static void Reflect(TypeBuilder<RandomClippingMaskOnBegining>& type);

private:
    bool FilterBody(BrushContext& context) override {
        // Drawn only at the start, so that the mask does not shift within a line.
        // MaterialCache::GetMaterial later reads the offset from the context.
        if (context.IsFirstPointInLine) {
            baseVector = {Random::Value(), Random::Value()};
            context.ClippingMaskOffset = baseVector;
        }
        return true;
    }
};

}  // namespace

// RandomScale is named as the base here because it declares and reflects ScaleMin and ScaleMax.
REGISTER_TYPE(JitterScale, RandomScale);
REGISTER_TYPE(JitterFlip, PointFilter);
REGISTER_TYPE(RandomColor, PointFilter);
REGISTER_TYPE(RandomHue, PointFilter);
REGISTER_TYPE(RandomClippingMaskOnBegining, FilterWithNextNode);

void RandomClippingMaskOnBegining::Reflect(TypeBuilder<RandomClippingMaskOnBegining>& type) {
    type.Field("baseVector", &RandomClippingMaskOnBegining::baseVector);
}

REGISTER_TYPE(JitterPosition, PointFilter);

void JitterPosition::Reflect(TypeBuilder<JitterPosition>& type) { type.Field("Offset", &JitterPosition::Offset); }

REGISTER_TYPE(MoveToRandomOffset, PointFilter);

void MoveToRandomOffset::Reflect(TypeBuilder<MoveToRandomOffset>& type) {
    type.Field("Radius", &MoveToRandomOffset::Radius)
        .Field("MultiplyToBrushSize", &MoveToRandomOffset::MultiplyToBrushSize);
}

REGISTER_TYPE(RandomScale, PointFilter);

void RandomScale::Reflect(TypeBuilder<RandomScale>& type) {
    type.Field("ScaleMax", &RandomScale::ScaleMax).Field("ScaleMin", &RandomScale::ScaleMin);
}

REGISTER_TYPE(RandomRotation, PointFilter);

void RandomRotation::Reflect(TypeBuilder<RandomRotation>& type) {
    type.Field("MinAngle", &RandomRotation::MinAngle).Field("MaxAngle", &RandomRotation::MaxAngle);
}

}  // namespace TuschWerk
