#pragma once

#include <deque>
#include <memory>
#include <vector>

#include "painting/kit/TuschWerk.h"

namespace Engine {
class RenderTexture;
}  // namespace Engine

namespace TuschWerk {

class CanvasController;

struct SnapshotData {
    std::shared_ptr<Engine::RenderTexture> RenderTexture;
};

/// The back layer before and after one stroke.
struct SnapshotCommand {
    SnapshotData stateBefore;
    SnapshotData stateAfter;
};

/// Copies of the back layer. One is made only when needed, and used again once the history has let go of it.
class SnapshotPool : public Component {
public:
    void Init() { m_snapshots.clear(); }
    SnapshotData Take(const RenderTexture& layer);
    /// The copies made so far.
    std::size_t Count() const { return m_snapshots.size(); }

private:
    std::vector<std::shared_ptr<RenderTexture>> m_snapshots;
};

/// The last few strokes of a canvas.
class UndoManager {
public:
    UndoManager(CanvasController& canvas, int historySize);

    /// Forgets the history, for a new page.
    void Reinit(int historySize);
    /// Switching recording off also forgets the history.
    void SetActive(bool isActive);

    /// Empty while recording is off.
    SnapshotData TakeSnapshot();
    /// Drops whatever could have been redone.
    void Add(SnapshotCommand command);

    bool HasUndo() const { return m_doneCount > 0; }
    bool HasRedo() const { return m_doneCount < m_commandHistory.size(); }
    void Undo();
    void Redo();

private:
    void Restore(const SnapshotData& snapshot);

    CanvasController& m_canvas;
    Ref<SnapshotPool> m_pool;
    std::deque<SnapshotCommand> m_commandHistory;
    std::size_t m_doneCount = 0;
    std::size_t m_historySize = 0;
    bool m_selfActive = true;
};

}  // namespace TuschWerk
