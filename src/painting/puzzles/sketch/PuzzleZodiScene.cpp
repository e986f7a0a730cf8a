/*
 * Lets taps on characters choose what to draw in a close-up sketch puzzle. A tap reaches OnClick,
 * which passes its key to CheckPaintStart unless the lock is on; that sets the lock and hands over
 * to the base flow. CheckPhase opens the lock again while elements remain. Lines and sounds are
 * looked up by key in the base class's settings.
 */
#include "painting/puzzles/sketch/PuzzleZodiScene.h"

#include "game/npc/NPCPerformers.h"
#include "painting/puzzles/sketch/SketchElementPair.h"
#include "puzzles/framework/PuzzleClickItem.h"
#include "services/audio/MusicAction.h"
#include "ui/UIManager.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleZodiScene, CloseUpSketchPuzzle);

void PuzzleZodiScene::Reflect(TypeBuilder<PuzzleZodiScene>& type) {
    type.Field("m_isSequentialElement", &PuzzleZodiScene::m_isSequentialElement)
        .Field("m_clickedNPCSound", &PuzzleZodiScene::m_clickedNPCSound)
        .Field("m_dupNPCSound", &PuzzleZodiScene::m_dupNPCSound)
        .Operation("OnClick", &PuzzleZodiScene::OnClick);
}

void PuzzleZodiScene::OnClick(const std::string& key) {
    if (!m_lockNPCClick) {
        CheckPaintStart(key);
    }
}

// Besides taps, the base class's sequential start comes through this override, and it does not
// look at the lock.
void PuzzleZodiScene::CheckPaintStart(const std::string& key) {
    if (IsCompleted(key)) {
        ShowDuplicatedOS(key);
        m_flowState.Transit(PuzzleFlowState::IdlePhase);
        return;
    }
    // Stays set through the start delay and the whole drawing, so a second tap cannot replace
    // m_paintingKey.
    m_lockNPCClick = true;
    ShowClickOSAndEffect(key);
    CloseUpSketchPuzzle::CheckPaintStart(key);
    if (m_isSequentialElement) {
        UIManager::I()->LetterBox().Hide();
    }
}

void PuzzleZodiScene::EnterFlowState(PuzzleFlowState state) {
    CloseUpSketchPuzzle::EnterFlowState(state);
    if (state == PuzzleFlowState::InitPhase) {
        ListenToCharacters();
    } else if (state == PuzzleFlowState::CheckPhase && !IsAllCompleted()) {
        m_lockNPCClick = false;
    }
}

void PuzzleZodiScene::EnterPaintState(PaintingPhaseState state) {
    CloseUpSketchPuzzle::EnterPaintState(state);
    if (state == PaintingPhaseState::SuccessPerformance) {
        ShowThinkOS(m_paintingKey);
    } else if (state == PaintingPhaseState::Exit) {
        // PerformSuccess records the key before the click that leads to Exit, so the finished
        // element already counts here. At SuccessPerformance it would not.
        PeekCompleteAndSendMusicAction();
    }
}

void PuzzleZodiScene::ListenToCharacters() {
    for (const SketchElementPair& setting : m_sketchSettings) {
        if (setting.Npc) {
            // The handler keeps its own copy of the key and ignores the string that the event
            // passes.
            setting.Npc->OnClicked.Add({this, [this, key = setting.Key](const std::string&) { OnClick(key); }});
        }
    }
}

void PuzzleZodiScene::ShowClickOSAndEffect(const std::string& key) {
    if (const SketchElementPair* setting = FindSetting(key)) {
        ShowOS(setting->ClickOS);
        if (setting->NPCEffect) {
            setting->NPCEffect->Perform();
        }
        PlayOneShot(m_clickedNPCSound);
    }
}

void PuzzleZodiScene::ShowDuplicatedOS(const std::string& key) {
    if (const SketchElementPair* setting = FindSetting(key)) {
        ShowOS(setting->DuplicatedOS);
        PlayOneShot(m_dupNPCSound);
    }
}

void PuzzleZodiScene::ShowThinkOS(const std::string& key) {
    if (const SketchElementPair* setting = FindSetting(key)) {
        ShowOS(setting->ThinkOS);
    }
}

void PuzzleZodiScene::PeekCompleteAndSendMusicAction() {
    if (IsAllCompleted()) {
        MusicAction.Trigger(LAST_SKETCH);
    }
}

}  // namespace Marlo::Puzzles
