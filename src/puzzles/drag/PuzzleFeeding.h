#pragma once

#include "puzzles/drag/PuzzleDragHandler.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Image;
}

namespace Marlo::Puzzles {

/// Feeding the cat: tap the can, peel its lid off in a close-up, and drag it to the bowl.
class PuzzleFeeding : public PuzzleDragHandler {
public:
    enum class FeedingState { ClickCan, PopUpCan_Start, PopUpCan_Moving, DragCan, End, Unknown };

    void InitView() override;
    /// A switch to the present state does nothing.
    void SwitchState(FeedingState state);

    // The steps, for the template to bind.
    void TriggerPopUpCan_Start();
    void TriggerPopUpCan_End() { SwitchState(FeedingState::PopUpCan_Moving); }
    void TriggerEnd() { SwitchState(FeedingState::End); }
    void TriggerSFX_PickCan();

    static void Reflect(TypeBuilder<PuzzleFeeding>& type);

private:
    void ShowCloseUp(bool isShown);
    void MoveCanBack();
    void OnCanLanded();
    Tween ShakeOnLanding(SceneObject& object) const;

    Ref<SceneObject> m_groupClick;  ///< The shut can.
    Ref<SceneObject> m_groupDrag;   ///< The open one.
    Ref<SceneObject> m_popUpCan;
    Ref<Image> m_popUpCan_Mask;
    Ref<SceneObject> m_popUpCan_Root;
    Ref<Transform> m_moving;  ///< The place and scale at which the close-up can lands.
    TweenParamNoDelay m_paramMove;
    float m_timeShake = 0.1f;
    float m_strength = 20;
    std::string m_clickCan;  ///< Sound keys; the last is unused.
    std::string m_pickCan;
    std::string m_finishCan;
    FeedingState m_state = FeedingState::Unknown;
};

}  // namespace Marlo::Puzzles
