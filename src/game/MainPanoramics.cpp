// From one room into another.

#include <algorithm>

#include "engine/animation/Sequence.h"
#include "game/Main.h"
#include "game/world/PanoramicManager.h"
#include "game/world/PanoramicScene.h"
#include "services/camera/CameraController.h"
#include "services/camera/ControllerSetting.h"
#include "services/input/LockHold.h"
#include "services/settings/SettingManager.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"

namespace Marlo {

namespace {

// Moves the player from one room to another under a fitting cover: a coloured mask, the current
// step's own transition, or the blur of the dreamland. EnterPanoramic picks the way from the types
// of the room being left and the one being entered. The covered ways prepare the next room early,
// switch it in the mask's callback and lift the cover afterwards. HandOverTo and TransferInto then
// tell the current scene that it may take over. RoomAfterStep looks ahead in the story, so that a
// room can be prepared before it is needed.
const PanoramicSetting& Setting() { return SettingManager::I().PanoramicSetting(); }

// Binds the fade to the game's mask, so it needs the game UI to be loaded. Any colour other than
// white gives the black fade.
FadeAction GetMaskFadeAction(TransitionMaskColor color) {
    return {&UIManager::I()->Ingame->Mask(),
            color == TransitionMaskColor::White ? &MaskHandler::OnEaseWhite : &MaskHandler::OnEaseBlack};
}

void PlayFadeSequence() {
    if (PanoramicScene* scene = PanoramicManager::I()->CurrentScene()) {
        scene->OnFadeSequence();
    }
}

/// The iris is switched when the sequence gets here, and stays so for that long.
void AppendIris(const Sequence& sequence, bool isOn, float seconds) {
    sequence.AppendCallback([isOn, seconds] {
        ViewManager& views = *ViewManager::I();
        isOn ? views.FadeInIrisBlur(ViewLayer::Panoramic, seconds)
             : views.FadeOuIrisBlur(ViewLayer::Panoramic, seconds);
    });
    sequence.AppendInterval(seconds);
}

/// Holds the camera still until the sequence completes, or is gone.
void HoldCameraDuring(const Sequence& sequence, Action onComplete = {}) {
    const auto hold = std::make_shared<LockHold>();
    hold->Take(LockType::CameraRotate);
    sequence.OnComplete([hold, onComplete] {
        hold->Release();
        onComplete();
    });
}

}  // namespace

void Main::EnterPanoramic(const ActionEvent& event, bool isZoom, bool isAuto) {
    const PanoramicManager& rooms = *PanoramicManager::I();
    // Both types are read before a switch is begun, because the room being left can decide the
    // effect as well.
    const PanoramicType current = rooms.GetType(rooms.Current());
    const PanoramicType next = rooms.GetType(event.Value);
    // The order of the tests is the priority. From the dreamland into a memory, the memory branch
    // comes first and ExitDreamland is not used; from a memory into the dreamland, EnterDreamland
    // wins.
    if (next == PanoramicType::StreetDLC) {
        EnterByTransition(event, isAuto, Setting().StreetDLC);
    } else if (next == PanoramicType::Dreamland) {
        EnterDreamland(event.Value);
    } else if (next == PanoramicType::Memory || current == PanoramicType::Memory) {
        EnterByTransition(event, isAuto, Setting().Memory);
    } else if (current == PanoramicType::Dreamland) {
        ExitDreamland(event.Value);
    } else {
        EnterByTransition(event, isAuto, Setting().Common);
    }

    const ControllerSetting& camera = ControllerSetting::Get();
    if (isZoom && next == PanoramicType::StreetDLC) {
        CameraController::I()->DoZoom(camera.DefaultWalkPattern);
    } else if (isZoom) {
        // The zoom runs alongside the transition and takes the common fade-in time, even when the
        // room itself came in with memory or dreamland settings.
        CameraController::I()->DoZoom(camera.PanoramicEnterZoomTargetFOV, Setting().Common.FadeIn, Ease::InOutSine);
    }
}

void Main::EnterPanoramic_Background(const std::string& key, float delay) {
    // Changes the room with no mask and no callback, so the scene gets no fade sequence and no
    // transfer from here.
    PanoramicManager::I()->SwitchPanoramic(false, key, {}, delay);
}

void Main::EnterByTransition(const ActionEvent& event, bool isAuto, const TransitionCommon& set) {
    const FadeAction mask = GetMaskFadeAction(set.MaskColor);
    // A memory skips the mask even when the step names a transition. Other rooms use the step's
    // transition if it has one, and the mask from the settings if not.
    if (PanoramicManager::I()->GetType(event.Value) == PanoramicType::Memory) {
        SkipTransition(event.Value, mask);
    } else if (StepTransitionKey().empty()) {
        SwitchBehindMask(event.Value, set, mask);
    } else {
        SwitchByStepTransition(event, isAuto, set.FadeOut, mask);
    }
}

void Main::SkipTransition(const std::string& next, const FadeAction& mask) {
    // Zero seconds and no delay: a mask that is still up is taken away at once.
    mask(false, 0, 0, Ease::Linear, {});
    if (StepTransitionKey().empty()) {
        HandOverTo(next);
    } else {
        // No new fade is set here. The callbacks go on the handler as it stands, which spreads the
        // two halves of HandOverTo over the start and the end of the transition.
        ViewManager::I()
            ->Transition()
            .OnStart(PlayFadeSequence)
            .OnComplete(InGame([this, next] { TransferInto(next); }))
            .SetTransitionTail();
    }
    PanoramicManager::I()->SwitchPanoramic(true, next);
}

void Main::SwitchBehindMask(const std::string& next, const TransitionCommon& set, const FadeAction& mask) {
    // Asked for before the mask rises, so that the fade-in time can be used for loading.
    PanoramicManager::I()->Prepare(next);
    const Action handOver = InGame([this, next] { HandOverTo(next); });
    // Built backwards: mask up, switch, mask down, hand over. With a delay of 0.2, a fade-in of 1,
    // a wait of 0.5 and a fade-out of 1, the hand-over comes after 2.7 seconds plus the time the
    // switch takes.
    const Action uncover =
        InGame([set, mask, handOver] { mask(false, set.FadeOut, set.Waiting, Setting().CurveMask, handOver); });
    mask(true, set.FadeIn, set.DelayFadeIn, Setting().CurveMask,
         InGame([next, uncover] { PanoramicManager::I()->SwitchPanoramic(false, next, uncover); }));
}

void Main::SwitchByStepTransition(const ActionEvent& event, bool isAuto, float fadeOut, const FadeAction& mask) {
    PanoramicManager::I()->Prepare(event.Value);
    FadeInStep(event, mask).OnComplete(InGame([this, event, isAuto, fadeOut, mask] {
        const std::string& next = event.Value;
        PanoramicManager::I()->SwitchPanoramic(true, next);
        // Looked up once the fade-in is complete, so it is the step that follows at that moment.
        const GameFlowInfo* nextStep = m_flowManager.NextStep();
        // The mask is simply lifted when the change is automatic or the next step has no
        // transition. Otherwise the current step's exit transition uncovers the room, and the fade
        // sequence plays at its start instead of its end.
        if (isAuto || !nextStep || !nextStep->IsTransition) {
            mask(false, fadeOut, 0, Ease::Linear, InGame([this, next] { HandOverTo(next); }));
        } else {
            FadeOutStep(event, mask).OnStart(PlayFadeSequence).OnComplete(InGame([this, next] { TransferInto(next); }));
        }
    }));
}

void Main::EnterDreamland(const std::string& next) {
    const FadeAction mask = GetMaskFadeAction(Setting().Dreamland.MaskColor);
    PanoramicManager::I()->Prepare(next);
    mask(true, Setting().Dreamland.Enter.MaskFadeIn, 0, Setting().CurveMask, InGame([this, next, mask] {
             const TransitionUnit& times = Setting().Dreamland.Enter;
             PanoramicManager::I()->SwitchPanoramic(true, next);
             // The hand-over waits for the new scene to have started, not for the mask, which is
             // lifted on its own timing.
             PanoramicManager::I()->WhenSceneStarted(InGame([this, next] { HandOverTo(next); }));
             mask(false, times.MaskFadeOut, times.Waiting, Setting().CurveMask, {});

             UIManager::I()->LetterBox().Show();
             // The blur waits as long as the mask does before lifting, so the two begin together.
             // With a wait of 1, a blur in of 2 and a blur out of 3, the camera is held and the
             // letterbox stays for 6 seconds.
             const Sequence blur = CreateGameSequence().AppendInterval(times.Waiting);
             AppendIris(blur, true, times.BlurFadeIn);
             AppendIris(blur, false, times.BlurFadeOut);
             HoldCameraDuring(blur, [] { UIManager::I()->LetterBox().Hide(); });
         }));
}

// The mask stays up afterwards: the story lifts it with a `NightToDay`.
void Main::ExitDreamland(const std::string& next) {
    const TransitionUnit& times = Setting().Dreamland.Exit;
    const FadeAction mask = GetMaskFadeAction(Setting().Dreamland.MaskColor);
    PanoramicManager::I()->Prepare(next);
    mask(true, times.MaskFadeIn, 0, Setting().CurveMask,
         InGame([next] { PanoramicManager::I()->SwitchPanoramic(true, next); }));

    // Built outside the mask's callback, so the blur starts together with the mask and not after
    // it as on the way in. Here the wait lies between blurring in and blurring out.
    const Sequence blur = CreateGameSequence();
    AppendIris(blur, true, times.BlurFadeIn);
    blur.AppendInterval(times.Waiting);
    AppendIris(blur, false, times.BlurFadeOut);
    HoldCameraDuring(blur);
}

void Main::HandOverTo(const std::string& next) {
    PlayFadeSequence();
    TransferInto(next);
}

void Main::TransferInto(const std::string& next) {
    PanoramicScene* scene = PanoramicManager::I()->CurrentScene();
    // An id of 0 means that no transfer belongs to entering this room, and the scene is then left
    // alone. The same goes when there is no current scene.
    if (scene && m_flowManager.GetTransferEnterPanoramic(next).Id != 0) {
        scene->OnTransfer();
    }
}

// Tells which room the story will be in after the current step, or returns an empty string when no
// room change can be foreseen. Quote_Start uses it to prepare that room while the quote is
// showing.
std::string Main::RoomAfterStep() const {
    const GameFlowInfo* step = m_flowManager.CurrentStep();
    const GameFlowInfo* next = m_flowManager.NextStep();
    if (!step) {
        return "";
    }
    // A room change among the step's own results comes before whatever the next step says, and the
    // first such result counts.
    const auto move = std::ranges::find(step->Results, ActionType::Panoramic_Enter,
                                        [](const GameFlowResult& result) { return result.Action.Type; });
    if (move != step->Results.end()) {
        return move->Action.Value;
    }
    if (!next) {
        return "";
    }
    // A new chapter opens in its own room, the same one that ChangeChapter switches to.
    if (next->Chapter() != step->Chapter()) {
        return PanoramicManager::GetPanoramic(next->Chapter());
    }
    return next->Type == GameFlowType::Panoramic ? next->Value : "";
}

}  // namespace Marlo
