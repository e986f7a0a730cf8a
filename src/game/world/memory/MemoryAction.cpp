/*
 * Works out when an action of a memory sequence starts and how long it lasts. The kind of action
 * decides which time field counts: the range in `expTime` for a lasting one, the single `PlayAt`
 * for the others that have a time.
 */
#include "game/world/memory/MemoryAction.h"

namespace Marlo::Panoramics {

void MemoryReferenceParam::Reflect(TypeBuilder<MemoryReferenceParam>& type) {
    type.Field("Type", &MemoryReferenceParam::Type)
        .Field("CameraFX", &MemoryReferenceParam::CameraFX)
        .Field("FocusNPC", &MemoryReferenceParam::FocusNPC)
        .Field("LastNPC", &MemoryReferenceParam::LastNPC)
        .Field("LoopRenderer", &MemoryReferenceParam::LoopRenderer)
        .Field("OtherNPCFX", &MemoryReferenceParam::OtherNPCFX)
        .Field("OS", &MemoryReferenceParam::OS);
}

bool MemoryAction::IsLasting() const {
    // A new kind that uses `expTime` must be added here, or its range is ignored and its duration
    // is 0.
    return ActionType == Action::FadeIn || ActionType == Action::FadeOut || ActionType == Action::CameraRotate ||
           ActionType == Action::CameraRotateAndZoom || ActionType == Action::EmptyDuration;
}

float MemoryAction::StartTime() const {
    // These kinds have no time of their own, so callers must test for -1 before using the result
    // as a time.
    if (ActionType == Action::None || ActionType == Action::FocusAndShowOS || ActionType == Action::MemorySequence) {
        return -1;
    }
    return IsLasting() ? expTime.Value.x : PlayAt.Value;
}

// A `FadeIn` with the range (2, 5) starts at 2 and lasts 3; a `PlaySFX` with `PlayAt` 4 starts at
// 4 and lasts 0.
float MemoryAction::Duration() const { return IsLasting() ? expTime.Value.y - expTime.Value.x : 0; }

bool MemoryAction::IsMemSequenceValid() const {
    // Any other kind passes unchecked. A whole memory needs a time setting made for the same
    // sequence type as its references.
    return ActionType != Action::MemorySequence || (TimeSetting && TimeSetting->Type == ReferenceSettings.Type);
}

// `Caller` is not listed, since the figure that owns the sequence sets it at run time.
void MemoryAction::Reflect(TypeBuilder<MemoryAction>& type) {
    type.Field("ActionType", &MemoryAction::ActionType)
        .Field("PlayAt", &MemoryAction::PlayAt)
        .Field("Speed", &MemoryAction::Speed)
        .Field("expTime", &MemoryAction::expTime)
        .Field("Target", &MemoryAction::Target)
        .Field("Sound", &MemoryAction::Sound)
        .Field("State", &MemoryAction::State)
        .Field("ActionEvent", &MemoryAction::ActionEvent)
        .Field("OS", &MemoryAction::OS)
        .Field("CurveType", &MemoryAction::CurveType)
        .Field("EaseCurve", &MemoryAction::EaseCurve)
        .Field("AnimationCurve", &MemoryAction::AnimationCurve)
        .Field("TimeSetting", &MemoryAction::TimeSetting)
        .Field("ReferenceSettings", &MemoryAction::ReferenceSettings)
        .Field("IsFollowPrev", &MemoryAction::IsFollowPrev)
        .Field("IsJoinPrev", &MemoryAction::IsJoinPrev);
}

}  // namespace Marlo::Panoramics
