#pragma once

#include <memory>
#include <string>
#include <vector>

#include "game/world/PanoramicSetting.h"
#include "game/world/memory/MemorySequence.h"
#include "services/audio/MusicAction.h"
#include "services/audio/MusicEventSender.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Marlo::Panoramics {

class DecoActiveChanger;

/// Where the camera looks when the player comes from one particular room.
struct StartOrientationPair {
    std::string PrevScene;
    Quat StartOrientation = NO_ROTATION;

    static void Reflect(TypeBuilder<StartOrientationPair>& type);
};

/// One room, on the object that shows its panorama: its ambience, its first view, its lights and its scripts.
class PanoramicScene : public Component, public IMusicEventSender {
public:
    std::string Scene;              ///< Its key in the panoramic table.
    Ref<SceneObject> EditorCamera;  ///< Only for looking at the room in an authoring tool.
    Quat CameraStartOrientation = NO_ROTATION;
    std::vector<StartOrientationPair> OverrideStartOrientations;
    Marlo::MusicAction MusicAction;

    void Change(PanoramicState state);
    /// Makes ready what `Change(state)` will show, a share in each frame from the next on: the faces under that light
    /// and the looks that its deco changers show for it go to the device, as a room built ahead sends its own. So the
    /// frame that changes the light only switches. Nothing when the room is under that light already.
    void PrepareChange(PanoramicState state);
    /// The room has been uncovered.
    void OnFadeSequence();
    /// The story was waiting for the player to come here. Without a transfer sequence it goes on waiting.
    void OnTransfer();
    /// Calls at once when `time` is not above 0.
    void DelayCall(float time, Action callback);
    void TriggerMusicEvent(const std::string& eventName) const { MusicAction.Trigger(eventName); }
    std::vector<std::string> GetMusicEvents() const override;
    static bool IsSequencePlayable(const MemorySequence& sequence) { return !sequence.Actions.empty(); }
    const MemorySequence& TransferSequence() const { return m_onTransferSeq; }

    static void Reflect(TypeBuilder<PanoramicScene>& type);

protected:
    void OnCreate() override;
    void OnStart() override { StartRoutine(Begin()); }
    void OnDestroy() override;

private:
    Routine Begin();
    Routine PrepareLight(std::shared_ptr<Material> wanted, PanoramicState state);
    std::vector<DecoActiveChanger*> DecoChangers() const;
    const std::shared_ptr<Material>& LightOf(PanoramicState state) const;
    void Play(const std::vector<DelayActionEvent>& events, MemorySequence& sequence);
    void EnterEnv();
    void ForceStartOrientation() const;
    void RemoveEditorCamera();

    std::shared_ptr<Material> m_lightOnPanoramic;
    std::shared_ptr<Material> m_lightOffPanoramic;
    Ref<SceneObject> m_decoRoot;
    std::vector<DelayActionEvent> m_onStart;
    std::vector<DelayActionEvent> m_onFadeIn;
    MemorySequence m_onStartSeq;
    MemorySequence m_onFadeInSeq;
    MemorySequence m_onTransferSeq;
    PanoramicAmbientHold m_ambience;
    Tween m_transfer;
    std::shared_ptr<Material> m_preparedLight;  ///< The light that `PrepareChange` makes ready, until it is changed to.
};

}  // namespace Marlo::Panoramics
