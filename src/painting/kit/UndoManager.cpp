/*
 * Every stroke is kept as two copies of the back layer, and undoing or redoing blits the fitting
 * copy back. m_doneCount divides the history: commands below it can be undone, those from it on
 * can be redone. Whoever records a stroke takes a snapshot before it and another after it, then
 * passes both to Add.
 */
#include "painting/kit/UndoManager.h"

#include <algorithm>

#include "engine/render/Graphics.h"
#include "engine/render/RenderTexture.h"
#include "painting/kit/CanvasCameraController.h"
#include "painting/kit/CanvasController.h"

namespace TuschWerk {

REGISTER_TYPE(SnapshotPool, Component);

SnapshotData SnapshotPool::Take(const RenderTexture& layer) {
    // A count of 1 means that only the pool still holds the copy. One that the history or a caller
    // holds counts higher and must not be overwritten.
    const auto unused = std::ranges::find_if(m_snapshots, [](const auto& each) { return each.use_count() == 1; });
    if (unused == m_snapshots.end()) {
        return {m_snapshots.emplace_back(layer.Clone())};
    }
    Graphics::Blit(layer, **unused);
    return {*unused};
}

UndoManager::UndoManager(CanvasController& canvas, int historySize)
    : m_canvas(canvas), m_pool(&canvas.Owner().GetOrAddComponent<SnapshotPool>()) {
    Reinit(historySize);
}

void UndoManager::Reinit(int historySize) {
    m_historySize = historySize;
    m_commandHistory.clear();
    m_doneCount = 0;
    m_pool->Init();
}

void UndoManager::SetActive(bool isActive) {
    m_selfActive = isActive;
    if (!isActive) {
        Reinit(static_cast<int>(m_historySize));
    }
}

SnapshotData UndoManager::TakeSnapshot() {
    if (!m_selfActive) {
        return {};
    }
    m_canvas.CanvasCameraController->Flush();  // A frame that is not shown has not drawn its stamps yet.
    return m_pool->Take(*m_canvas.BackLayerController->RenderTexture());
}

void UndoManager::Add(SnapshotCommand command) {
    if (!m_selfActive || !command.stateBefore.RenderTexture) {
        return;
    }
    // With five commands and two undone the count is 3, so the last two go and the new command
    // becomes the fourth.
    m_commandHistory.resize(m_doneCount);
    m_commandHistory.push_back(std::move(command));
    if (m_commandHistory.size() > m_historySize) {
        m_commandHistory.pop_front();
    }
    m_doneCount = m_commandHistory.size();
}

void UndoManager::Undo() {
    if (HasUndo()) {
        Restore(m_commandHistory[--m_doneCount].stateBefore);
    }
}

void UndoManager::Redo() {
    if (HasRedo()) {
        Restore(m_commandHistory[m_doneCount++].stateAfter);
    }
}

void UndoManager::Restore(const SnapshotData& snapshot) {
    Graphics::Blit(*snapshot.RenderTexture, *m_canvas.BackLayerController->RenderTexture());
}

}  // namespace TuschWerk
