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
    Vec2 FirstClickUV{0};
    Vec2 FirstClickWorld{0};

    /// For an id whose line is still open, this ends that line instead.
    void BeginLine(LineConfig& config, int lineId, Vec2 position, bool checkBounds);
    /// With `checkBounds`, leaving the canvas's input bounds ends the line, and coming back begins a new one.
    void ContinueLine(int lineId, Vec2 position, bool checkBounds);
    /// Raises the end events only for a line that was open.
    void EndLine(int lineId, Vec2 position);

    // Only lines up to `LAST_POINTER_LINE_ID` raise these.
    Event<>& OnBeginLine() { return m_onBeginLine; }
    Event<Vec2>& OnBeginLinePos() { return m_onBeginLinePos; }
    Event<>& OnContinueLine() { return m_onContinueLine; }
    Event<Vec2>& OnContinueLinePos() { return m_onContinueLinePos; }
    Event<>& OnEndLine() { return m_onEndLine; }
    Event<Vec2>& OnEndLinePos() { return m_onEndLinePos; }
    /// How far the line has gone in the last few ticks.
    Event<float>& OnDistanceUpdate() { return m_distanceUpdate; }

    /// Where stamps go that are shown for one frame and not kept; none without a screen.
    virtual CommandBuffer* PreviewBuffer() const { return nullptr; }

    static void Reflect(TypeBuilder<InputController>& type);

protected:
    virtual bool DontAllowInteraction(Vec2 /*position*/) { return false; }
    void OnDisable() override;

private:
    void StoreStateBeforeSnapshot();
    Routine TakeFinalSnapshot();

    Event<> m_onBeginLine;
    Event<Vec2> m_onBeginLinePos;
    Event<> m_onContinueLine;
    Event<Vec2> m_onContinueLinePos;
    Event<> m_onEndLine;
    Event<Vec2> m_onEndLinePos;
    Event<float> m_distanceUpdate;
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
