/*
 * Builds the sequence that turns the camera to an NPC and, unless the NPC opts out, zooms at the
 * same time. The two Generate methods differ only in the field of view that they end on, and the
 * private constructor does the timing. Play is a separate call, so callers can first hang
 * callbacks or tweens on the start or the move end.
 */
#include "services/camera/NPCCameraMove.h"

#include "engine/animation/Ease.h"
#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "services/camera/CameraController.h"
#include "services/camera/ControllerSetting.h"

namespace Marlo::Controllers {

void NPCCameraOverride::Reflect(TypeBuilder<NPCCameraOverride>& type) {
    type.Field("IsCameraZoom", &NPCCameraOverride::IsCameraZoom)
        .Field("IsOverrideSpeed", &NPCCameraOverride::IsOverrideSpeed)
        .Field("OverrideFocusSpeed", &NPCCameraOverride::OverrideFocusSpeed);
}

NPCCameraMove NPCCameraMove::GenerateByClick(const INPCCameraTarget& clickNPC) {
    return {clickNPC, Sequence::Create(), ControllerSetting::Get().PuzzleZoomTargetFOV};
}

NPCCameraMove NPCCameraMove::GeneratePanoramicPuzzleClick(const INPCCameraTarget& clickNPC) {
    return {clickNPC, Sequence::Create(), ControllerSetting::Get().MaxFOV};
}

// The sequence comes by value, yet what is appended below must show up in m_activeSequence and in
// the base's tween: this relies on copies being handles to one sequence.
NPCCameraMove::NPCCameraMove(const INPCCameraTarget& npc, Sequence sequence, float targetFOV)
    : CameraMove(sequence), m_activeSequence(sequence) {
    const ControllerSetting& setting = ControllerSetting::Get();
    const NPCCameraOverride look = npc.TryGetCameraOverride().value_or(NPCCameraOverride());
    const float speed = look.IsOverrideSpeed ? look.OverrideFocusSpeed : setting.FocusAngleSpeed;

    CameraController& camera = *CameraController::I();
    const Tween focus = camera.DoFocus_LockBlock(npc.LookAtPos(), speed, setting.FocusEase);
    // A short turn does not shorten the zoom below the minimum: with PuzzleZoomMinTime at 1, a
    // focus of 0.4 s gives 1 and one of 2.5 s gives 2.5.
    const float time = std::max(setting.PuzzleZoomMinTime, focus.Duration());
    sequence.Append(focus.SetEase(setting.PuzzleFocusEase));
    if (look.IsCameraZoom) {
        sequence.Join(camera.DoZoom(targetFOV, time, Ease::InOutSine).SetEase(setting.PuzzleZoomEase));
    }
    // x and y are shares of that time: 2 s with shares 0.5 and 0.8 puts the move end at 1 s and
    // makes its duration 0.6 s.
    m_moveEndTime = time * setting.PuzzleShowDuration.x;
    m_moveEndDuration = time * (setting.PuzzleShowDuration.y - setting.PuzzleShowDuration.x);
}

NPCCameraMove& NPCCameraMove::OnMoveStart(Action callback) {
    m_activeSequence.InsertCallback(0, std::move(callback));
    return *this;
}

NPCCameraMove& NPCCameraMove::OnMoveStart(Tween tween) {
    m_activeSequence.Insert(0, tween);
    return *this;
}

NPCCameraMove& NPCCameraMove::OnMoveEnd(Action callback) {
    m_activeSequence.InsertCallback(m_moveEndTime, std::move(callback));
    return *this;
}

NPCCameraMove& NPCCameraMove::OnMoveEnd(Tween tween) {
    m_activeSequence.Insert(m_moveEndTime, tween);
    return *this;
}

}  // namespace Marlo::Controllers
