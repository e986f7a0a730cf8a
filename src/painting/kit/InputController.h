#pragma once

#include <map>

#include "painting/kit/BrushContext.h"
#include "painting/kit/TuschWerk.h"
#include "painting/kit/UndoManager.h"

namespace Engine {
class CommandBuffer;
}  // namespace Engine

namespace TuschWerk {

class CanvasController;
class LineConfig;

/// Opens, feeds and closes lines on a canvas. Positions are in the world.
class InputController : public Component {
public:
    static constexpr int LAST_POINTER_LINE_ID = 11;  ///< Lines with higher ids paint, but raise no events.

    Ref<CanvasController> Canvas;
    Event<> OnBeginLine;
    Event<Vec2> OnBeginLinePos;
    Event<> OnContinueLine;
    Event<Vec2> OnContinueLinePos;
    Event<> OnEndLine;
    Event<Vec2> OnEndLinePos;
    Event<float> OnDistanceUpdate;  ///< How far the line has gone in the last few ticks.
    Vec2 FirstClickUV{0};
    Vec2 FirstClickWorld{0};

    /// For an id whose line is still open, this ends that line instead.
    void BeginLine(LineConfig& config, int lineId, Vec2 position, bool checkBounds);
    /// With `checkBounds`, leaving the canvas's input bounds ends the line, and coming back begins a new one.
    void ContinueLine(int lineId, Vec2 position, bool checkBounds);
    /// Raises the end events only for a line that was open.
    void EndLine(int lineId, Vec2 position);

    /// Where stamps go that are shown for one frame and not kept; none without a screen.
    virtual CommandBuffer* PreviewBuffer() const { return nullptr; }

    static void Reflect(TypeBuilder<InputController>& type);

protected:
    virtual bool DontAllowInteraction(Vec2 /*position*/) { return false; }
    void OnDisable() override;

private:
    void StoreStateBeforeSnapshot();
    Routine TakeFinalSnapshot();

    std::map<int, BrushContext> m_contextByLineId;
    std::map<int, Ref<LineConfig>> m_terminatedLines;  ///< Those whose pointer is outside the input bounds.
    int m_distanceSampleRate = 8;
    Vec2 m_distancePosCache{0};
    Vec2 m_previousPosition{0};
    bool _automakeSnapshotOnLineEnd = true;
    SnapshotCommand m_snapCommand;
    bool m_finalSnapshotInProgress = false;
};

}  // namespace TuschWerk
