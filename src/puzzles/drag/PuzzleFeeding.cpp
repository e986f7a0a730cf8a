/*
 * Adds a fixed sequence in front of the dragging: a shut can is clicked, shown in a close-up,
 * moved to its place and then exchanged for a draggable one. SwitchState holds the entry actions
 * of each step, and the bound triggers drive it, except that the end of the can's movement leads
 * to DragCan by itself.
 */
#include "puzzles/drag/PuzzleFeeding.h"

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "services/audio/PraxAudioManager.h"
#include "ui/UIManager.h"
#include "ui/overlays/LetterBoxHandler.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzleFeeding, PuzzleDragHandler);

void PuzzleFeeding::InitView() {
    PuzzleDragHandler::InitView();
    // A lid comes off only once, so a can that is open stays open.
    if (m_state == FeedingState::Unknown || m_state == FeedingState::PopUpCan_Start) {
        SwitchState(FeedingState::ClickCan);
    }
}

void PuzzleFeeding::SwitchState(FeedingState state) {
    // The state is stored before its actions run, and repeating it does nothing, so a second
    // TriggerEnd doesn't complete the puzzle again.
    if (std::exchange(m_state, state) == state) {
        return;
    }
    switch (state) {
        case FeedingState::ClickCan:
            m_groupDrag->SetActive(false);
            m_popUpCan->SetActive(true);
            ShowCloseUp(false);
            break;
        case FeedingState::PopUpCan_Start:
            ShowCloseUp(true);
            break;
        case FeedingState::PopUpCan_Moving:
            MoveCanBack();
            break;
        case FeedingState::End:
            ShowOS(OS_End());
            OnCompleted();
            UIManager::I()->LetterBox().Hide();
            break;
        // Nothing to do on entry: OnCanLanded has already arranged the handover to the draggable
        // can.
        case FeedingState::DragCan:
        case FeedingState::Unknown:
            break;
    }
}

void PuzzleFeeding::ShowCloseUp(bool isShown) {
    m_popUpCan_Root->SetActive(isShown);
    m_popUpCan_Mask->Owner().SetActive(isShown);
    // The shut can is hidden exactly while the close-up is shown, so the two are never switched on
    // together here.
    m_groupClick->SetActive(!isShown);
}

void PuzzleFeeding::MoveCanBack() {
    Transform& can = m_popUpCan->GetTransform();
    // The three tweens share one time and curve and so finish together; that is why the move alone
    // carries the callback.
    Tweens::Fade(*m_popUpCan_Mask, 0, m_paramMove.Time).SetEase(m_paramMove.Curve);
    Tweens::Scale(can, m_moving->LocalScale(), m_paramMove.Time).SetEase(m_paramMove.Curve);
    Tweens::Move(can, m_moving->Position(), m_paramMove.Time)
        .SetEase(m_paramMove.Curve)
        .OnComplete({this, &PuzzleFeeding::OnCanLanded});
}

void PuzzleFeeding::OnCanLanded() {
    const auto handOver = [this] {
        m_groupDrag->SetActive(true);
        // Hides the root directly, since ShowCloseUp(false) would also bring the shut can back.
        m_popUpCan_Root->SetActive(false);
        ShakeOnLanding(*m_groupDrag);
    };
    // The close-up can shakes first and the draggable one after the exchange. With the default of
    // 0.1 seconds, the exchange comes 0.1 seconds after landing and the second shake ends at about
    // 0.2, while the state is DragCan from the start.
    ShakeOnLanding(*m_popUpCan).OnComplete({this, handOver});
    SwitchState(FeedingState::DragCan);
}

Tween PuzzleFeeding::ShakeOnLanding(SceneObject& object) const {
    return Tweens::ShakePosition(object.GetTransform(), {.duration = m_timeShake, .strength = Vec3(m_strength)});
}

void PuzzleFeeding::TriggerPopUpCan_Start() {
    SwitchState(FeedingState::PopUpCan_Start);
    // The sound plays on each call, even when the state was already PopUpCan_Start.
    PraxAudioManager::I()->PlaySoundOneShotMono(m_clickCan);
}

void PuzzleFeeding::TriggerSFX_PickCan() { PraxAudioManager::I()->PlaySoundOneShotMono(m_pickCan); }

void PuzzleFeeding::Reflect(TypeBuilder<PuzzleFeeding>& type) {
    type.Field("m_groupClick", &PuzzleFeeding::m_groupClick)
        .Field("m_groupDrag", &PuzzleFeeding::m_groupDrag)
        .Field("m_popUpCan", &PuzzleFeeding::m_popUpCan)
        .Field("m_popUpCan_Mask", &PuzzleFeeding::m_popUpCan_Mask)
        .Field("m_popUpCan_Root", &PuzzleFeeding::m_popUpCan_Root)
        .Field("m_moving", &PuzzleFeeding::m_moving)
        .Field("m_paramMove", &PuzzleFeeding::m_paramMove)
        .Field("m_timeShake", &PuzzleFeeding::m_timeShake)
        .Field("m_strength", &PuzzleFeeding::m_strength)
        .Field("m_clickCan", &PuzzleFeeding::m_clickCan)
        .Field("m_pickCan", &PuzzleFeeding::m_pickCan)
        .Field("m_finishCan", &PuzzleFeeding::m_finishCan)
        .Operation("TriggerPopUpCan_Start", &PuzzleFeeding::TriggerPopUpCan_Start)
        .Operation("TriggerPopUpCan_End", &PuzzleFeeding::TriggerPopUpCan_End)
        .Operation("TriggerEnd", &PuzzleFeeding::TriggerEnd)
        .Operation("TriggerSFX_PickCan", &PuzzleFeeding::TriggerSFX_PickCan);
}

}  // namespace Marlo::Puzzles
