/*
 * Runs Prepare once, then Change on each point of the chosen PointType that is not yet on the
 * canvas, and always lets the chain go on.
 */
#include "painting/kit/filters/PointFilter.h"

#include "painting/kit/Point.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

bool PointFilter::FilterBody(BrushContext& context) {
    Prepare(context);
    context.ForEachUncopiedToCanvasPoint(PointType, [&](Point& point) { Change(point, context); });
    return true;
}

REGISTER_TYPE(PointFilter, FilterWithNextNode);

void PointFilter::Reflect(TypeBuilder<PointFilter>& type) { type.Field("PointType", &PointFilter::PointType); }

}  // namespace TuschWerk
