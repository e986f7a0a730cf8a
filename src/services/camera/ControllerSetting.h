#pragma once

#include <memory>

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"
#include "services/Marlo.h"

namespace Marlo {
class WalkPatternSaveFile;
}  // namespace Marlo

namespace Marlo::Controllers {

/// How the room's camera moves. Angles are degrees, and times seconds.
class ControllerSetting : public Asset {
public:
    float MinFOV = 30;
    float MaxFOV = 60;  ///< Every scene starts with it.
    float FocusAngleSpeed = 40;
    Ease FocusEase = Ease::InOutSine;
    float MinFocusTime = 0.5f;
    float MaxFocusTime = 10;
    float PuzzleZoomSpeed = 28.5f;
    float PuzzleZoomTargetFOV = 20;
    float PuzzleFadeOutTime = 1;
    float PuzzleZoomMinTime = 1;
    Vec2 PuzzleShowDuration{0};  ///< Between which shares of the move towards an NPC its puzzle fades in.
    AnimationCurve PuzzleFocusEase;
    AnimationCurve PuzzleZoomEase;
    float PanoramicEnterZoomTargetFOV = 20;
    std::shared_ptr<WalkPatternSaveFile> DefaultWalkPattern;
    float NPCLoopFadeIn = 1;
    float NPCLoopFadeOut = 1;
    float NPCLoopStay = 3;
    float PanoramicPuzzle_FocusSpeed = 40;

    static const ControllerSetting& Get();

    static void Reflect(TypeBuilder<ControllerSetting>& type);
};

}  // namespace Marlo::Controllers
