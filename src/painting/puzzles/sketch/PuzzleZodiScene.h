#pragma once

#include <string>
#include <vector>

#include "painting/puzzles/sketch/SketchPuzzle.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// Sketching in a close-up. The player taps what to draw next, unless the elements are set to come in order.
class PuzzleZodiScene : public CloseUpSketchPuzzle {
public:
    PuzzleZodiScene() : CloseUpSketchPuzzle(CLIP_ALPHA) {}

    /// A tap on the character of an element. It is ignored while another is being drawn.
    void OnClick(const std::string& key);
    std::vector<std::string> GetMusicEvents() const override { return {LAST_SKETCH}; }

    static void Reflect(TypeBuilder<PuzzleZodiScene>& type);

protected:
    bool IsSequential() const override { return m_isSequentialElement; }
    void CheckPaintStart(const std::string& key) override;
    void EnterFlowState(PuzzleFlowState state) override;
    void EnterPaintState(PaintingPhaseState state) override;

private:
    static constexpr float CLIP_ALPHA = 0.9f;
    static constexpr const char* LAST_SKETCH = "Last Sketch Finished";

    void ListenToCharacters();
    void ShowClickOSAndEffect(const std::string& key);
    void ShowDuplicatedOS(const std::string& key);
    void ShowThinkOS(const std::string& key);
    void PeekCompleteAndSendMusicAction();

    bool m_isSequentialElement = false;
    std::string m_clickedNPCSound;
    std::string m_dupNPCSound;
    bool m_lockNPCClick = false;
};

}  // namespace Marlo::Puzzles
