#pragma once

#include "painting/kit/Brush.h"
#include "painting/kit/BrushContext.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/LineConfig.h"
#include "painting/kit/Point.h"
#include "painting/kit/TuschWerk.h"

namespace TuschWerk {

/// A filter that changes each point that is not yet on the canvas.
class PointFilter : public FilterWithNextNode {
public:
    TuschWerk::PointType PointType = TuschWerk::PointType::Both;

    bool FilterBody(BrushContext& context) override;

    static void Reflect(TypeBuilder<PointFilter>& type);

protected:
    /// Once for each call, before the points.
    virtual void Prepare(BrushContext& /*context*/) {}
    virtual void Change(Point& point, BrushContext& context) = 0;
};

}  // namespace TuschWerk
