/*
 * Registers the camera's tuning asset and gives other code one way to reach it. Reflect ties the
 * tunable members to string keys, and Get hands out the instance that SettingManager holds.
 * Nothing is computed or cached here, so code such as NPCCameraMove asks through Get whenever it
 * builds a move.
 */
#include "services/camera/ControllerSetting.h"

#include "services/camera/WalkPattern.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Controllers {

REGISTER_TYPE(ControllerSetting, Asset);

void ControllerSetting::Reflect(TypeBuilder<ControllerSetting>& type) {
    // The keys are strings of their own: renaming a member in C++ leaves its key as it was, and a
    // new member stays unknown to the TypeBuilder until it gets a Field call here.
    type.Field("MinFOV", &ControllerSetting::MinFOV)
        .Field("MaxFOV", &ControllerSetting::MaxFOV)
        .Field("FocusAngleSpeed", &ControllerSetting::FocusAngleSpeed)
        .Field("FocusEase", &ControllerSetting::FocusEase)
        .Field("MinFocusTime", &ControllerSetting::MinFocusTime)
        .Field("MaxFocusTime", &ControllerSetting::MaxFocusTime)
        .Field("PuzzleZoomSpeed", &ControllerSetting::PuzzleZoomSpeed)
        .Field("PuzzleZoomTargetFOV", &ControllerSetting::PuzzleZoomTargetFOV)
        .Field("PuzzleFadeOutTime", &ControllerSetting::PuzzleFadeOutTime)
        .Field("PuzzleZoomMinTime", &ControllerSetting::PuzzleZoomMinTime)
        .Field("PuzzleShowDuration", &ControllerSetting::PuzzleShowDuration)
        .Field("PuzzleFocusEase", &ControllerSetting::PuzzleFocusEase)
        .Field("PuzzleZoomEase", &ControllerSetting::PuzzleZoomEase)
        .Field("PanoramicEnterZoomTargetFOV", &ControllerSetting::PanoramicEnterZoomTargetFOV)
        .Field("DefaultWalkPattern", &ControllerSetting::DefaultWalkPattern)
        .Field("NPCLoopFadeIn", &ControllerSetting::NPCLoopFadeIn)
        .Field("NPCLoopFadeOut", &ControllerSetting::NPCLoopFadeOut)
        .Field("NPCLoopStay", &ControllerSetting::NPCLoopStay)
        .Field("PanoramicPuzzle_FocusSpeed", &ControllerSetting::PanoramicPuzzle_FocusSpeed);
}

const ControllerSetting& ControllerSetting::Get() { return SettingManager::I().ControllerSetting(); }

}  // namespace Marlo::Controllers
