#pragma once

#include <memory>
#include <string>
#include <vector>

#include "framework/singletons/MonoSingleton.h"
#include "ui/CommonUI.h"
#include "ui/IngameUI.h"
#include "ui/OutgameUI.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Marlo::UI {

class DebugGameFlowUI;

/// Loads and unloads the four screen sets. A load calls back in a later frame, and never when it fails.
class UIManager : public MonoSingleton<UIManager> {
public:
    // None while the set is not loaded.
    Ref<OutgameUI> Outgame;
    Ref<IngameUI> Ingame;
    Ref<DebugGameFlowUI> DebugUI;
    Ref<UI::CommonUI> CommonUI;
    bool IsLoading = false;  ///< The menu set is on its way.
    bool IsOutgame = false;  ///< The menu set was asked for last, rather than the game's or the debug set.

    Engine::Camera* Camera() const { return m_camera; }
    /// The template of the menu set, whose first screen is the agreement.
    const std::string& OutgamePath() const { return m_pathOutgame; }
    // These three need the common set.
    DialogHandler& Dialog() const { return CommonUI->Dialog(); }
    LoadingHandler& Loading() const { return CommonUI->Loading(); }
    LetterBoxHandler& LetterBox() const { return CommonUI->LetterBox(); }

    void LoadCommon(Action onCompleted);
    /// A second call while the first is under way is dropped.
    void LoadOutgame(Action onCompleted);
    /// Reads the menu set's templates and their pictures ahead, a few a frame from the next, each after what it needs,
    /// and holds them until the menu set is let go of: the frames that then make the set and its menu only copy them.
    /// For the black screen after a story; the menu's own template waits until the set is asked for, and then the
    /// backdrop of the chapter that the menu will open on (`openingChapter`, asked then) goes to the device, a share a
    /// frame from that frame on, ahead of the menu's first draw.
    void ReadMenuSetAhead(Callback<Chapter()> openingChapter);
    void LoadIngame(Action onCompleted);
    void LoadDebug(Action onCompleted);
    void UnloadOutgame();
    void UnloadIngame();
    void UnloadDebug();

    static void Reflect(TypeBuilder<UIManager>& type);

private:
    Routine ReadAhead(Callback<Chapter()> openingChapter);
    template <class T>
    void LoadSet(const std::string& path, Ref<T> UIManager::*set, Action onCompleted, Action onArrived = {});

    std::string m_pathCommon;
    std::string m_pathOutgame;
    std::string m_pathIngame;
    std::string m_pathDebug;
    Ref<Engine::Camera> m_camera;
    Ref<SceneObject> m_root;
    std::vector<std::shared_ptr<Asset>> m_readAhead;
    RoutineHandle m_reading;
};

}  // namespace Marlo::UI
