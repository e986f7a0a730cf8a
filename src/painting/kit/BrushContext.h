#pragma once

#include <functional>
#include <memory>
#include <vector>

#include "painting/kit/Point.h"
#include "painting/kit/TuschWerk.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace TuschWerk {

class LineConfig;

class CanvasController;
class InputController;

/// One open line: what its brush's filters work on.
struct BrushContext {
    CanvasController& Canvas;
    TuschWerk::LineConfig& LineConfig;
    InputController& SourceInputHandler;
    std::vector<Point> Points;                   ///< Those that get a stamp, oldest first.
    std::vector<Point> BasePoints;               ///< Those that the pointer gave.
    std::shared_ptr<Engine::Material> Material;  ///< For points that have none.
    Vec2 FirstPointPixelPosition{0};
    Vec2 FirstPointUVPosition{0};
    Vec2 ClippingMaskOffset{0};
    bool IsFirstPointInLine = false;
    bool IsLastPointInLine = false;

    BrushContext(CanvasController& canvas, TuschWerk::LineConfig& lineConfig, InputController& source);

    void AddPoint(Vec2 worldPosition);
    void ApplyFilters(bool isLast);

    /// From the newest point back to the first one that is on the canvas already.
    void ForEachUncopiedToCanvasPoint(PointType type, const std::function<void(Point&)>& action);
    void RemoveTemporaryPoints();
    /// Drops the points at the front that are on the canvas, all but the last of them.
    static void RemoveCopiedExceptLast(std::vector<Point>& points);
    void KeepNewestBasePoints(std::size_t count);

private:
    float m_startTime;
    int m_pointId = 0;
    Point m_previous;
};

}  // namespace TuschWerk
