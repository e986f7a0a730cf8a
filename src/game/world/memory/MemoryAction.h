#pragma once

#include <memory>
#include <string>

#include "game/world/memory/MemoryPlayables.h"
#include "services/events/ActionEvent.h"

namespace Marlo::Panoramics {

enum class MemoryNPCState { Lock = -1, Normal = 0, Portal = 1, Memory_Normal = 10, Memory_Last = 11 };
REFLECT_ENUM(MemoryNPCState, Lock, Normal, Portal, Memory_Normal, Memory_Last)

enum class MemoryActionType {
    None = 0,
    FadeIn = 100,
    FadeOut = 110,
    CameraRotate = 200,
    CameraRotateWithSpeed = 210,
    CameraRotateAndZoom = 220,
    PlayFX = 300,
    PlaySFX = 400,
    PlayAnimation = 450,
    ShowOSUpper = 499,
    ShowOSLower = 500,
    FocusAndShowOS = 501,  ///< On the figure whose sequence it is, after all that comes before.
    ChangeState = 600,
    ActionEvent = 700,
    MemorySequence = 800,  ///< A whole memory, from `TimeSetting` and `ReferenceSettings`.
    EmptyDuration = 1000,
};
REFLECT_ENUM(MemoryActionType, None, FadeIn, FadeOut, CameraRotate, CameraRotateWithSpeed, CameraRotateAndZoom, PlayFX,
             PlaySFX, PlayAnimation, ShowOSUpper, ShowOSLower, FocusAndShowOS, ChangeState, ActionEvent, MemorySequence,
             EmptyDuration)

/// What one memory shows. Each part may be left out.
struct MemoryReferenceParam {
    MemorySequenceType Type = MemorySequenceType::NormalNPC;
    Ref<MemoryPlayable> CameraFX;
    Ref<Transform> FocusNPC;
    Ref<Transform> LastNPC;
    Ref<MemoryPlayable> LoopRenderer;
    Ref<MemoryPlayable> OtherNPCFX;
    std::string OS;

    static void Reflect(TypeBuilder<MemoryReferenceParam>& type);
};

/// One item of a `MemorySequence`. Its time counts from the sequence's start, unless it follows or joins.
struct MemoryAction {
    using Action = MemoryActionType;
    using Curve = MemoryCurve;

    /// The range of times that authoring tools offer.
    static constexpr float MIN = 0;
    static constexpr float MAX = 15;

    struct Time {
        float Value = 0;
        static void Reflect(TypeBuilder<Time>& type) { type.Field("Value", &Time::Value); }
    };
    struct ExpandTime {
        Vec2 Value{0};  ///< Start and end.
        static void Reflect(TypeBuilder<ExpandTime>& type) { type.Field("Value", &ExpandTime::Value); }
    };
    struct SFXKey {
        std::string Key;
        static void Reflect(TypeBuilder<SFXKey>& type) { type.Field("Key", &SFXKey::Key); }
    };
    using LanguageOS = SFXKey;

    Ref<Transform> Caller;  ///< The figure whose sequence it is; set by that figure.
    Action ActionType = Action::None;
    Time PlayAt;         ///< For an action that takes no time.
    float Speed = 15;    ///< Degrees a second.
    ExpandTime expTime;  ///< For one that lasts.
    Ref<Transform> Target;
    SFXKey Sound;
    MemoryNPCState State = MemoryNPCState::Normal;
    DelayActionEvent ActionEvent;
    LanguageOS OS;
    Curve CurveType = Curve::None;
    Ease EaseCurve = Ease::Unset;
    Engine::AnimationCurve AnimationCurve;
    std::shared_ptr<MemoryTimeParam> TimeSetting;
    MemoryReferenceParam ReferenceSettings;
    bool IsFollowPrev = false;  ///< Its time counts from the end of all that comes before.
    bool IsJoinPrev = false;    ///< It starts together with the action before it.

    /// -1 for a kind without one.
    float StartTime() const;
    float Duration() const;
    bool IsMemSequenceValid() const;

    static void Reflect(TypeBuilder<MemoryAction>& type);

private:
    bool IsLasting() const;
};

}  // namespace Marlo::Panoramics
