#pragma once

#include "painting/kit/Brush.h"
#include "painting/kit/BrushContext.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

enum class SpacingType { Fixed, Adjustable };
REFLECT_ENUM(SpacingType, Fixed, Adjustable)

/// A distance between stamps: its own, or the line's.
struct SpacingProperty {
    SpacingType PropertyType = SpacingType::Fixed;
    float Value = 1;

    float Get(const BrushContext& context) const;

    static void Reflect(TypeBuilder<SpacingProperty>& type);
};

/// A filter with a spacing.
class SpacedFilter : public FilterWithNextNode {
public:
    SpacingProperty Spacing;

    static void Reflect(TypeBuilder<SpacedFilter>& type);

protected:
    /// Removes the newest base point when it is nearer than the spacing to the one before.
    bool DropClosePoint(BrushContext& context) const;
};

/// Stops the chain for a point that has hardly moved.
class IgnorePositionsCloseThanSpacing : public SpacedFilter {
public:
    bool FilterBody(BrushContext& context) override { return !DropClosePoint(context); }
};

/// Spaces stamps evenly along straight lines between the pointer's points.
class LinearInterpolator : public SpacedFilter {
public:
    bool FilterBody(BrushContext& context) override;
    void FilterFinalizer(BrushContext& context) override;
};

/// Spaces stamps evenly along a smooth curve through the pointer's points. The newest piece of the curve depends on
/// the next point, so it is only previewed until that comes or the line ends.
class SplineInterpolator : public SpacedFilter {
public:
    static constexpr float SMALL_SPACING = 0.2f;

    bool FilterBody(BrushContext& context) override;
    void FilterFinalizer(BrushContext& context) override;
};

}  // namespace TuschWerk
