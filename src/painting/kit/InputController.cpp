/*
 * Turns begin, continue and end calls into brush contexts, one for each open line id, and brackets
 * them with undo snapshots. The state before is stored when the first line opens and the state
 * after is taken a frame after the last one closes, so lines that overlap in time share one undo
 * step. A line that leaves the input bounds is closed and its config parked in
 * `m_terminatedLines`, from where ContinueLine can reopen it.
 */
#include "painting/kit/InputController.h"

#include <utility>

#include "engine/canvas/Canvas.h"
#include "engine/input/EventSystem.h"
#include "engine/render/CommandBuffer.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/LineConfig.h"
#include "services/events/UpdateManager.h"

namespace TuschWerk {

void InputController::BeginLine(LineConfig& config, int lineId, Vec2 position, bool checkBounds) {
    if (!EventSystem::Current()) {
        Log::Error("you have to add event system to the scene. e.g. from Vellix UI");
        return;
    }
    m_terminatedLines.erase(lineId);
    if (m_finalSnapshotInProgress || (checkBounds && DontAllowInteraction(position))) {
        return;
    }
    if (m_contextByLineId.contains(lineId)) {
        EndLine(lineId, position);
        return;
    }
    if (m_contextByLineId.empty()) {
        StoreStateBeforeSnapshot();
    }
    // The context is built in place in the map and lives until EndLine erases it.
    BrushContext& context = m_contextByLineId.try_emplace(lineId, *Canvas, config, *this).first->second;
    context.AddPoint(position);
    context.ApplyFilters(false);
    m_previousPosition = position;
    m_distancePosCache = position;
    if (lineId <= LAST_POINTER_LINE_ID) {
        m_onBeginLine.Invoke();
        m_onBeginLinePos.Invoke(position);
    }
}

void InputController::ContinueLine(int lineId, Vec2 position, bool checkBounds) {
    // Returning here also keeps a parked config, which BeginLine would erase before refusing the
    // line.
    if (m_finalSnapshotInProgress) {
        return;
    }
    const bool isInside = !checkBounds || Canvas->inputBounds.Contains(position);
    const auto line = m_contextByLineId.find(lineId);
    if (line == m_contextByLineId.end()) {
        if (isInside && m_terminatedLines.contains(lineId)) {
            BeginLine(*m_terminatedLines[lineId], lineId, position, false);
        }
        return;
    }
    BrushContext& context = line->second;
    if (!isInside) {
        // Fetched before EndLine destroys the context. The config is parked after that call,
        // because EndLine erases the parked entry of its id.
        LineConfig* config = &context.LineConfig;
        EndLine(lineId, m_previousPosition);
        m_terminatedLines[lineId] = config;
        return;
    }
    context.AddPoint(position);
    context.ApplyFilters(false);
    m_previousPosition = position;
    if (lineId <= LAST_POINTER_LINE_ID) {
        m_onContinueLine.Invoke();
        m_onContinueLinePos.Invoke(position);
        // Samples on ticks that the rate divides, so with 8 on ticks 8, 16 and so on. The rate
        // must not be 0. Going from (0, 0) at one sample to (3, 4) at the next reports 5.
        if (UpdateManager::CurrentTick() % m_distanceSampleRate == 0) {
            m_distanceUpdate.Invoke(glm::distance(std::exchange(m_distancePosCache, position), position));
        }
    }
}

void InputController::EndLine(int lineId, Vec2 position) {
    m_terminatedLines.erase(lineId);
    const auto line = m_contextByLineId.find(lineId);
    if (line == m_contextByLineId.end()) {
        return;
    }
    line->second.AddPoint(position);
    line->second.ApplyFilters(true);
    m_contextByLineId.erase(line);
    // Lines with other ids may still be open; the last to close starts the snapshot.
    if (m_contextByLineId.empty() && _automakeSnapshotOnLineEnd) {
        StartRoutine(TakeFinalSnapshot());
    }
    if (lineId <= LAST_POINTER_LINE_ID) {
        m_onEndLine.Invoke();
        m_onEndLinePos.Invoke(position);
    }
}

/// The snapshot's routine dies with the object's activity, and must not leave painting blocked.
void InputController::OnDisable() { m_finalSnapshotInProgress = false; }

void InputController::StoreStateBeforeSnapshot() {
    if (_automakeSnapshotOnLineEnd) {
        m_snapCommand = {Canvas->UndoManager->TakeSnapshot(), {}};
    }
}

Routine InputController::TakeFinalSnapshot() {
    // From here to the end of the routine BeginLine and ContinueLine do nothing, so no new stroke
    // gets into the state after.
    m_finalSnapshotInProgress = true;
    co_await NextFrame();
    m_snapCommand.stateAfter = Canvas->UndoManager->TakeSnapshot();
    Canvas->UndoManager->Add(std::exchange(m_snapCommand, {}));
    Canvas->SaveChangesToDisk();
    m_finalSnapshotInProgress = false;
}

REGISTER_TYPE(InputController, Component);

void InputController::Reflect(TypeBuilder<InputController>& type) {
    type.Field("Canvas", &InputController::Canvas)
        .Field("m_distanceSampleRate", &InputController::m_distanceSampleRate)
        .Field("_automakeSnapshotOnLineEnd", &InputController::_automakeSnapshotOnLineEnd);
}

}  // namespace TuschWerk
