/*
 * Defines the timing data from which a memory is built: clips with a start and an end, and
 * variants that add fades or a camera speed with its ease. MemoryTimeParam holds one clip for each
 * part of a memory.
 */
#pragma once

#include "engine/animation/AnimationCurve.h"
#include "engine/animation/Ease.h"
#include "services/util/EditorAttributes.h"

namespace Marlo::Panoramics {

enum class MemorySequenceType { NormalNPC = 0, LastNPC = 100, Window = 200 };
REFLECT_ENUM(MemorySequenceType, NormalNPC, LastNPC, Window)

/// Which of a record's two eases counts.
enum class MemoryCurve { None = 0, Ease = 10, AnimationCurve = 20 };
REFLECT_ENUM(MemoryCurve, None, Ease, AnimationCurve)

/// A stretch of a memory, in seconds from its start.
struct MemoryClip {
    float StartTime = 0;
    float EndTime = 0;

    // Also makes the type polymorphic, which the dynamic_cast to FadeMemoryClip in
    // MemoryLoopAnimation depends on.
    virtual ~MemoryClip() = default;
    float Span() const { return EndTime - StartTime; }

    static void Reflect(TypeBuilder<MemoryClip>& type);
};

struct FadeMemoryClip : MemoryClip {
    float FadeInTime = 0;
    float FadeOutTime = 0;

    // A clip from 2 to 10 with fades of 1 and 3 stays for 8 - 4 = 4 seconds. The fades must fit
    // into the span, or the result is negative.
    float StayTime() const { return Span() - (FadeInTime + FadeOutTime); }

    static void Reflect(TypeBuilder<FadeMemoryClip>& type);
};

struct SpeedBasedMemoryClip : MemoryClip {
    using Curve = MemoryCurve;

    float Speed = 0;  ///< Degrees a second.
    Curve CurveType = Curve::None;
    Ease EaseCurve = Ease::Unset;
    Engine::AnimationCurve AnimationCurve;

    static void Reflect(TypeBuilder<SpeedBasedMemoryClip>& type);
};

/// The timing that the memories of a scene share.
class MemoryTimeParam : public ExpandableScriptableObject {
public:
    MemorySequenceType Type = MemorySequenceType::NormalNPC;
    MemoryClip CameraFX;
    SpeedBasedMemoryClip NPCFocusCamera;
    FadeMemoryClip NPCLoopAnimation;
    MemoryClip OSFlow;
    MemoryClip LockInputSpan;
    SpeedBasedMemoryClip LastNPCCamera;
    MemoryClip OtherNPCFX;

    static void Reflect(TypeBuilder<MemoryTimeParam>& type);
};

}  // namespace Marlo::Panoramics
