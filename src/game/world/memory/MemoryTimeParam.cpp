/*
 * Registers the timing records of a memory with the type system, so that content can fill them in
 * by field name. The clip types build on one another, and MemoryTimeParam gathers them in a single
 * asset.
 */
#include "game/world/memory/MemoryTimeParam.h"

namespace Marlo::Panoramics {

void MemoryClip::Reflect(TypeBuilder<MemoryClip>& type) {
    type.Field("StartTime", &MemoryClip::StartTime).Field("EndTime", &MemoryClip::EndTime);
}

void FadeMemoryClip::Reflect(TypeBuilder<FadeMemoryClip>& type) {
    // Brings in StartTime and EndTime, which are listed in MemoryClip alone. StayTime is worked
    // out from them, so it has no field of its own.
    type.Base<MemoryClip>();
    type.Field("FadeInTime", &FadeMemoryClip::FadeInTime).Field("FadeOutTime", &FadeMemoryClip::FadeOutTime);
}

void SpeedBasedMemoryClip::Reflect(TypeBuilder<SpeedBasedMemoryClip>& type) {
    // StartTime places the camera turn on the timeline, so the base fields are needed here too.
    type.Base<MemoryClip>();
    type.Field("Speed", &SpeedBasedMemoryClip::Speed)
        .Field("CurveType", &SpeedBasedMemoryClip::CurveType)
        .Field("EaseCurve", &SpeedBasedMemoryClip::EaseCurve)
        .Field("AnimationCurve", &SpeedBasedMemoryClip::AnimationCurve);
}

REGISTER_TYPE(MemoryTimeParam, Asset);

void MemoryTimeParam::Reflect(TypeBuilder<MemoryTimeParam>& type) {
    type.Field("Type", &MemoryTimeParam::Type)
        .Field("CameraFX", &MemoryTimeParam::CameraFX)
        .Field("NPCFocusCamera", &MemoryTimeParam::NPCFocusCamera)
        .Field("NPCLoopAnimation", &MemoryTimeParam::NPCLoopAnimation)
        .Field("OSFlow", &MemoryTimeParam::OSFlow)
        .Field("LockInputSpan", &MemoryTimeParam::LockInputSpan)
        .Field("LastNPCCamera", &MemoryTimeParam::LastNPCCamera)
        .Field("OtherNPCFX", &MemoryTimeParam::OtherNPCFX);
}

}  // namespace Marlo::Panoramics
