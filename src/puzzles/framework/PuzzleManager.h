#pragma once

#include <map>

#include "engine/animation/Tween.h"
#include "framework/singletons/MonoSingleton.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "services/save/PigmentColor.h"

namespace Engine {
class Camera;
class Canvas;
class CanvasScaler;
class Image;
class Texture;
}  // namespace Engine

namespace Marlo::GameFlow {
struct GameFlowInfo;
}

namespace Marlo::Puzzles {

class PuzzleBase;
class PuzzlePaintSettings;
struct PaintSetting;

/// Owns the puzzles: their table, the state of each key, and the objects that are made from their templates.
///
/// A puzzle only raises events; `Main` answers them with the operations here. Those that "need" a key throw for any
/// other, because that is a fault in the content.
class PuzzleManager : public MonoSingleton<PuzzleManager> {
public:
    /// Unloads every puzzle. Those made from now on belong to `chapter`.
    void Init(Chapter chapter, bool isResetState);
    /// Puts every key back to `Before`.
    void LoadPuzzleInfo();

    // The table.
    /// None for a key outside the table.
    const PuzzleInfo* GetInfo(const std::string& key);
    std::shared_ptr<PuzzleDefineBase> GetDefine(const std::string& key);
    NotebookState GetNotebookState(const std::string& key);
    /// Needs a key of the table.
    static PuzzleExtraType GetPuzzleExtraType(const std::string& key);
    /// The pigment whose cinema is due before this puzzle, or `Unknown`. Needs a key of the table.
    PigmentColor GetPigmentCinema(FlowMode mode, const std::string& key);
    static const PaintSetting& GetPaintTexture(const std::string& key);

    // States. They live in memory; only the passing of an optional puzzle is saved.
    PuzzleState GetState(const std::string& key) const;
    const std::map<std::string, PuzzleState>& States() const { return m_states; }
    void SetState(const std::string& key, PuzzleState state);
    void CurrentPuzzle(const std::string& key) { SetState(key, PuzzleState::Current); }
    /// Also raises the pass events that this completes, and saves the key if `step` is its optional flow.
    void PassPuzzle(const std::string& key, const GameFlowInfo* step = nullptr);
    /// Only a puzzle that is due can be skipped.
    void SkipPuzzle(const std::string& key);
    /// Needs a key of the table.
    bool IsPassPuzzle(const std::string& key) const;
    /// Leaves `state` alone for a key outside the table.
    bool IsPassOrSkipPuzzle(const std::string& key, PuzzleState& state) const;

    // Loading.
    /// Never calls back for an unknown key, a notebook puzzle or a broken template. A template that is cached
    /// already is always made into a puzzle. Once the template is in, what the puzzle loads as it is set up is
    /// loaded too, and held with the template, so that its pictures decode before the puzzle opens.
    void Load(const std::string& key, bool isCreate, Action onLoaded = {});
    /// Its pictures then go to the device over the frames in which the camera turns to it, one (or a band of a large
    /// one) a frame, rather than all in the frame that first shows it.
    void Create(const Template& resource, const std::string& key);
    /// Unloads the puzzle unless it may be shown again.
    void UnloadUnusedAssets(const std::string& key);
    void Unload(const std::string& key);
    void UnloadAll();

    // Showing.
    /// Needs a created puzzle.
    Tween Show(const std::string& key, float time, float delay);
    /// Never calls back for a puzzle that is not created.
    void Hidden(const std::string& key, float time, float delay, Action onHidden = {});
    void SetFadeInKey(std::string key) { m_fadeInKey = std::move(key); }
    /// Also forgets the fade-in key.
    void SetFadeOutKey(std::string key);
    /// What screen transitions call; it acts on the puzzle of the fade-in or the fade-out key.
    void Fade(bool isShow, float duration, float delay, Ease ease, Action onFaded);
    /// Keeps taps off the room while a puzzle is shown.
    void CheckMask();
    /// -1 for a puzzle that is not created.
    int GetSiblingIndex(const std::string& key) const;
    /// The outgoing puzzle of a cross-fade is drawn on a canvas of its own.
    PuzzleBase* MoveToSubCanvas(const std::string& key);
    PuzzleBase* MoveToMainCanvas(const std::string& key);
    /// The puzzle on the screen; empty and none without one.
    std::string ActivatedPuzzleKey() const;
    PuzzleBase* ActivavedPuzzleController() const;

    // Space.
    Camera* PuzzleCamera() const { return m_puzzleCamera; }
    Engine::Canvas* Canvas() const { return m_canvas; }
    void SetCanvas(Engine::Canvas* canvas);
    Engine::CanvasScaler* CanvasScaler() const { return m_canvasScaler; }
    void SetCanvasScaler(Engine::CanvasScaler* scaler);
    /// The screen in the world: (xMin, yMin, xMax, yMax).
    Vec4 Boundary();
    Vec3 ClampWorldPosition(Vec3 position);

    static void Reflect(TypeBuilder<PuzzleManager>& type);

protected:
    void OnCreate() override;
    void OnDestroy() override;

private:
    const PuzzleInfo& RequireInfo(const std::string& key);
    PuzzleBase* FindPuzzle(const std::string& key) const;
    PuzzleBase& RequirePuzzle(const std::string& key) const;
    void RaisePassEvents(const std::string& key);
    void LogCounts() const;

    bool IS_DEBUG = false;
    Ref<SceneObject> m_root;
    Ref<Camera> m_puzzleCamera;
    Ref<Image> m_puzzleMask;
    Ref<Engine::Canvas> m_subCanvas;
    std::shared_ptr<PuzzlePaintSettings> m_paintSetting;
    std::map<std::string, const PuzzleInfo*> m_infos;
    std::vector<Ref<PuzzleBase>> m_puzzles;  ///< In order of creation.
    std::map<std::string, PuzzleState> m_states;
    std::map<std::string, std::shared_ptr<Template>> m_prefabs;
    std::map<std::string, std::vector<std::shared_ptr<Asset>>> m_readAhead;  ///< Goes with the template.
    Vec4 m_boundary{0};
    std::string m_fadeOutKey;
    std::string m_fadeInKey;
    Ref<Engine::Canvas> m_canvas;
    Ref<Engine::CanvasScaler> m_canvasScaler;
    Chapter m_chapter = Chapter::Unknown;
};

}  // namespace Marlo::Puzzles
