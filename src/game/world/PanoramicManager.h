#pragma once

#include <map>
#include <string>

#include "engine/scene/Scenes.h"
#include "framework/singletons/MonoSingleton.h"
#include "game/world/PanoramicPostEffect.h"
#include "game/world/PanoramicSetting.h"

namespace Marlo::Panoramics {

class PanoramicScene;

/// Switches from one room to the next, and offers the way home on the back key while a room is loaded.
class PanoramicManager : public MonoSingleton<PanoramicManager> {
public:
    /// Changes as soon as a switch is asked for, before the scene is there.
    const std::string& Current() const { return m_current; }
    const std::string& Previous() const { return m_previous; }
    /// None until the current room has registered.
    PanoramicScene* CurrentScene() const { return FindScene(m_current); }
    bool IsSamePanoramic(const std::string& key) const { return key == m_current; }

    /// The room that a chapter opens in; empty when it has none.
    static std::string GetPanoramic(Chapter chapter);
    const PanoramicInfo* GetPanoramicInfo(const std::string& key) const;
    PanoramicType GetType(const std::string& key) const;
    bool IsShowUI(const std::string& key) const;

    /// With `sync` the callback runs at once and the scene appears a frame later; otherwise it runs once the scene
    /// has started. For the current room it is all that happens. Throws for an unknown key.
    void SwitchPanoramic(bool sync, const std::string& next, Action onSwitchComplete = {}, float delay = 0);
    /// Builds the room's scene now, without showing it, for a switch to it that is still to come: its pictures then
    /// decode while a mask covers the screen instead of in the frame that first shows them. The switch takes the
    /// built scene, and the room appears in the frame it would have appeared in anyway. Does nothing for an unknown
    /// key or the current room.
    void Prepare(const std::string& next);
    /// Runs `action` as soon as the current room has started.
    void WhenSceneStarted(Action action);
    /// Also cancels the switches that are under way, unloads the room that one of them is still leaving, and forgets
    /// the changes that wait for rooms, so that the next game starts clean. Goes by the rooms' scene names.
    void UnloadCurrentScene();
    /// Waits for a room that has not registered yet.
    void Change(PanoramicState state);
    /// Has the current room make ready over the next frames what a change to `state` will show, for a change that
    /// is still to come (`PanoramicScene::PrepareChange`), once the room has registered.
    void PrepareChange(PanoramicState state);

    void RegisterPanoramicScene(PanoramicScene& scene);
    void UnregisterPanoramicHandler(const std::string& key);

protected:
    void OnCreate() override;

private:
    PanoramicScene* FindScene(const std::string& key) const;
    void LoadSceneSync(const std::string& current, const std::string& nextScene, const Action& onLoaded);
    void LoadSceneAsync(const std::string& current, const std::string& nextScene, Action onLoaded, float delay);
    Routine LoadPanoramicAsync(std::string scene, Action onLoaded, float delay);
    /// The load that `Prepare` began for this scene, if any; it is no longer prepared afterwards.
    std::shared_ptr<SceneRequest> TakePrepared(const std::string& scene);
    void DropPrepared();
    Routine AwaitCurrentScene(Action action);
    /// Calls at once when `seconds` is not above 0.
    void DelayCall(float seconds, Action action);
    void Unload(const std::string& key);
    void HandlePanoramicChange(PanoramicScene& scene);
    /// The back key asks to go home while a room is loaded.
    void RegisterBackToMenuBtn();
    void UnregisterBackToMenuBtn();
    void AskToGoHome();

    std::string m_previous;
    std::string m_current;
    std::map<std::string, Ref<PanoramicScene>> m_panoramicDict;
    std::map<std::string, const PanoramicInfo*> m_panoramicSceneDict;
    std::map<std::string, PanoramicState> m_panoramicLightDict;  ///< Changes that wait for their rooms.
    std::optional<PanoramicPostEffect> m_panoramicPostEffect;
    std::string m_preparedScene;
    std::shared_ptr<SceneRequest> m_prepared;  ///< Built, or about to be, and waiting for its switch.
};

}  // namespace Marlo::Panoramics
