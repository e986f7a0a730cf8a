/*
 * Runs one room from registration to teardown. Creation puts it in the manager's table, and its
 * start routine then waits for the game, sets the view, plays the opening events and sequence and
 * joins the ambience. Later calls play the fade-in and transfer scripts or change the light. A
 * light change can be made ready ahead: a routine sends the pictures over several frames for as
 * long as `m_preparedLight` still names its material, so that field is both the record of the
 * request and the way to stop it.
 */
#include "game/world/PanoramicScene.h"

#include "engine/assets/Resources.h"
#include "engine/input/Raycaster.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Panorama.h"
#include "engine/scene/Scenes.h"
#include "game/Main.h"
#include "game/world/DecoActiveChanger.h"
#include "game/world/PanoramicManager.h"
#include "services/camera/CameraController.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"
#include "services/util/MainScene.h"

namespace Marlo::Panoramics {

void StartOrientationPair::Reflect(TypeBuilder<StartOrientationPair>& type) {
    type.Field("PrevScene", &StartOrientationPair::PrevScene)
        .Field("StartOrientation", &StartOrientationPair::StartOrientation);
}

REGISTER_TYPE(PanoramicScene, Component);

void PanoramicScene::Reflect(TypeBuilder<PanoramicScene>& type) {
    type.Field("Scene", &PanoramicScene::Scene)
        .Field("EditorCamera", &PanoramicScene::EditorCamera)
        .Field("CameraStartOrientation", &PanoramicScene::CameraStartOrientation)
        .Field("OverrideStartOrientations", &PanoramicScene::OverrideStartOrientations)
        .Field("m_lightOnPanoramic", &PanoramicScene::m_lightOnPanoramic)
        .Field("m_lightOffPanoramic", &PanoramicScene::m_lightOffPanoramic)
        .Field("m_decoRoot", &PanoramicScene::m_decoRoot)
        .Field("m_onStart", &PanoramicScene::m_onStart)
        .Field("m_onFadeIn", &PanoramicScene::m_onFadeIn)
        .Field("m_onStartSeq", &PanoramicScene::m_onStartSeq)
        .Field("m_onFadeInSeq", &PanoramicScene::m_onFadeInSeq)
        .Field("m_onTransferSeq", &PanoramicScene::m_onTransferSeq)
        .Field("MusicAction", &PanoramicScene::MusicAction)
        .Operation("TriggerMusicEvent", &PanoramicScene::TriggerMusicEvent);
}

void PanoramicScene::OnCreate() {
    MainScene::Init();
    RemoveEditorCamera();
    PanoramicManager::I()->RegisterPanoramicScene(*this);
}

Routine PanoramicScene::Begin() {
    co_await Until(Main::IsStarted);  // Only a room that was opened on its own has to wait.
    // First, because a sequence's camera turns start from the view that it is built in.
    ForceStartOrientation();
    CameraController::I()->ResetFOV();
    Play(m_onStart, m_onStartSeq);
    EnterEnv();
}

void PanoramicScene::OnDestroy() {
    // The manager can be gone before the room is, so it is tested before the room takes itself off
    // the table.
    if (const Ref<PanoramicManager> manager = PanoramicManager::I()) {
        manager->UnregisterPanoramicHandler(Scene);
    }
    m_ambience.Leave();
    Resources::ReleaseUnused();
}

void PanoramicScene::OnFadeSequence() { Play(m_onFadeIn, m_onFadeInSeq); }

void PanoramicScene::OnTransfer() {
    // While `m_transfer` holds a running sequence, a further call starts nothing, so the sequence
    // is not doubled.
    if (IsSequencePlayable(m_onTransferSeq) && !m_transfer) {
        // Also when the room is left before its sequence ends, or the transfer's step would never end.
        m_transfer = m_onTransferSeq.Play(
            *this, [scene = Scene] { RaiseAction(ActionType::Transfer_EnterPanoramic_End, scene); });
    }
}

// Events and sequence run side by side, and neither waits for the other. With delays 0 and 2, the
// first event is raised inside the loop, before the sequence starts, and the second comes through
// `CallAfter` with the sequence already begun.
void PanoramicScene::Play(const std::vector<DelayActionEvent>& events, MemorySequence& sequence) {
    for (const DelayActionEvent& delayed : events) {
        DelayCall(delayed.Delay, [event = delayed.Event] { DomainEvents::Raise(event); });
    }
    if (IsSequencePlayable(sequence)) {
        sequence.Play(*this);
    }
}

void PanoramicScene::DelayCall(float time, Action callback) {
    if (time > 0) {
        CallAfter(time, std::move(callback));
    } else {
        callback();
    }
}

// The deco changers hear of every state, but the panorama itself changes only when both materials
// are set.
void PanoramicScene::Change(PanoramicState state) {
    for (DecoActiveChanger* changer : DecoChangers()) {
        changer->Change(state);
    }
    auto* renderer = GetComponent<MeshRenderer>();
    if (renderer && m_lightOnPanoramic && m_lightOffPanoramic) {
        // Props that look different under the other light are the deco changers' to show.
        if (const std::shared_ptr<Material>& wanted = LightOf(state); wanted != renderer->GetMaterial()) {
            renderer->SetMaterial(wanted);
        }
    }
    // This also stops a `PrepareLight` that is still sending: its loop condition no longer holds,
    // so it passes over the remaining pictures.
    m_preparedLight = nullptr;
}

void PanoramicScene::PrepareChange(PanoramicState state) {
    auto* renderer = GetComponent<MeshRenderer>();
    if (!renderer || !m_lightOnPanoramic || !m_lightOffPanoramic) {
        return;
    }
    const std::shared_ptr<Material>& wanted = LightOf(state);
    // The second test keeps a repeated request from starting a second routine for the same light.
    // A request for the other light replaces `m_preparedLight`, which ends the earlier routine's
    // sending.
    if (wanted != renderer->GetMaterial() && wanted != m_preparedLight) {
        m_preparedLight = wanted;
        StartRoutine(PrepareLight(wanted, state));
    }
}

std::vector<DecoActiveChanger*> PanoramicScene::DecoChangers() const {
    if (!m_decoRoot) {
        return {};
    }
    return m_decoRoot->GetComponentsInChildren<DecoActiveChanger>(Inactive::Include);
}

// `wanted` is taken by value so that the coroutine keeps the material alive across the frames it
// waits through.
Routine PanoramicScene::PrepareLight(std::shared_ptr<Material> wanted, PanoramicState state) {
    co_await NextFrame();
    std::vector<std::shared_ptr<Texture>> pictures;
    wanted->AddShownPictures(pictures);
    // And the props' looks under that light.
    for (const DecoActiveChanger* changer : DecoChangers()) {
        // A changer may have no group for this state, and then adds no pictures. Inactive objects
        // are included because looks that belong to the coming light can still be hidden now.
        if (const DecoActiveGroup* group = changer->GroupFor(state)) {
            std::ranges::move(group->Owner().ShownPictures(Inactive::Include), std::back_inserter(pictures));
        }
    }
    for (const std::shared_ptr<Texture>& picture : pictures) {
        // A true result means there is more to send, so the same picture is tried again next
        // frame. On false the loop goes straight on to the next picture without waiting.
        while (m_preparedLight == wanted && picture->SendToDevice(Scenes::PIXELS_SENT_PER_FRAME)) {
            co_await NextFrame();
        }
    }
}

const std::shared_ptr<Material>& PanoramicScene::LightOf(PanoramicState state) const {
    // Only `LightTurnOff` selects the dark material; `Rainy` and `Shiny` share the lit one with
    // `LightTurnOn`.
    return state == PanoramicState::LightTurnOff ? m_lightOffPanoramic : m_lightOnPanoramic;
}

std::vector<std::string> PanoramicScene::GetMusicEvents() const {
    const PanoramicInfo* info = SettingManager::I().PanoramicSetting().GetInfo(Scene);
    return info ? info->MusicEventKeys : std::vector<std::string>();
}

void PanoramicScene::EnterEnv() {
    if (const PanoramicInfo* info = PanoramicManager::I()->GetPanoramicInfo(Scene)) {
        m_ambience.Join(info->Ambience, DeviceCacher::GetChapter(Main::I()->CurrentMode()));
    }
}

void PanoramicScene::ForceStartOrientation() const {
    Quat orientation = CameraStartOrientation;
    // The loop does not stop at a match, so with two pairs for the same previous room the later
    // one wins. Without a match the room's own start orientation stands.
    for (const StartOrientationPair& pair : OverrideStartOrientations) {
        if (pair.PrevScene == PanoramicManager::I()->Previous()) {
            orientation = pair.StartOrientation;
        }
    }
    CameraController::I()->ForceOrientation(orientation);
}

void PanoramicScene::RemoveEditorCamera() {
    // The exchange empties the field, so a second call finds nothing to do. The object itself
    // stays; only these two components go, and either may be absent.
    if (const Ref<SceneObject> object = std::exchange(EditorCamera, nullptr)) {
        for (Component* part :
             std::initializer_list<Component*>{object->GetComponent<Raycaster>(), object->GetComponent<Camera>()}) {
            if (part) {
                part->Remove();
            }
        }
    }
}

}  // namespace Marlo::Panoramics
