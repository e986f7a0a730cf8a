/*
 * Turns a list of MemoryAction records into one tween sequence and plays it. Play walks the list
 * in order, and Add picks a builder for each kind, which hands its tween or callback to Place or
 * PlaceCallback to be put on the timeline. A whole memory is built by CreateMemory as a nested
 * sequence from shared timing and its own references. Building happens at once, while callbacks
 * act when the timeline reaches them, so they carry what they need with them. The order of the
 * records matters, since following and joining refer to what was placed before.
 */
#include "game/world/memory/MemorySequence.h"

#include <algorithm>
#include <stdexcept>

#include "engine/animation/Tweens.h"
#include "engine/render/SpriteRenderer.h"
#include "game/FindRefs.h"
#include "game/npc/NPCLooks.h"
#include "game/world/memory/MemoryNPC.h"
#include "services/audio/PraxAudioManager.h"
#include "services/camera/CameraController.h"
#include "services/camera/ControllerSetting.h"
#include "services/input/InputManager.h"
#include "services/language/LanguageManager.h"
#include "services/tween/AnimatorTriggers.h"

namespace Marlo::Panoramics {

namespace {

/// Degrees a second.
constexpr float FOCUS_AND_SHOW_SPEED = 15;

void LockAll() { InputManager::I()->Lock(LockType::All); }

void UnlockAll() { InputManager::I()->UnLock(); }

Action Raising(ActionEvent event) {
    // Captures the event by value, because the callback runs long after the argument is gone.
    return [event] { DomainEvents::Raise(event); };
}

/// Gives a tween the ease that an action or a clip names, if it names one.
template <class Source>
Tween Eased(Tween tween, const Source& source) {
    // Callers set a default ease first. Setting one here replaces it, and MemoryCurve::None keeps
    // it.
    switch (source.CurveType) {
        case MemoryCurve::Ease:
            return tween.SetEase(source.EaseCurve);
        case MemoryCurve::AnimationCurve:
            return tween.SetEase(source.AnimationCurve);
        default:
            return tween;
    }
}

const Transform& LookTargetOf(const MemoryAction& action) {
    const auto* marker = action.Target->GetComponentInChildren<NPCLookAtPos>();
    // A target without a marker among its children is looked at directly. The action must have a
    // Target.
    return marker ? marker->GetTransform() : *action.Target;
}

/// Calls `operation` on the `T` of the action's target.
template <class T, class Operation>
Action OnTarget(const MemoryAction& action, Operation operation) {
    // Looked up while the sequence is built, so the component must exist by then, even if the
    // action comes much later.
    const Ref<T> part = action.Target->GetComponent<T>();
    return {part, [part, operation] { std::invoke(operation, *part); }};
}

void Place(const Sequence& sequence, const MemoryAction& action, Tween tween) {
    // StartTime has two meanings. With a timeline that is 4 seconds long and a StartTime of 1.5, a
    // following tween starts at 5.5 and an inserted one at 1.5. A joining tween ignores StartTime
    // and starts together with the one placed before. Following wins if both flags are set.
    if (action.IsFollowPrev) {
        sequence.AppendInterval(action.StartTime()).Append(tween);
    } else if (action.IsJoinPrev) {
        sequence.Join(tween);
    } else {
        sequence.Insert(action.StartTime(), tween);
    }
}

/// A callback can follow but not join.
void PlaceCallback(const Sequence& sequence, const MemoryAction& action, Action callback) {
    if (action.IsFollowPrev) {
        sequence.AppendInterval(action.StartTime()).AppendCallback(std::move(callback));
    } else {
        sequence.InsertCallback(action.StartTime(), std::move(callback));
    }
}

void AddLine(const Sequence& sequence, const MemoryAction& action, ActionType layer) {
    PlaceCallback(sequence, action, Raising({layer, action.OS.Key}));
    // The callback takes no time itself, so the line's length is added as a wait. A following line
    // of 3 seconds with a StartTime of 1 lengthens the sequence by 4, and the next following
    // action starts after the line.
    const float seconds = LanguageManager::I().GetOSTime(action.OS.Key);
    if (action.IsFollowPrev) {
        sequence.AppendInterval(seconds);
    } else {
        sequence.Insert(action.StartTime(), Tweens::Wait(seconds));
    }
}

Tween CreateFade(const MemoryAction& action, float alpha) {
    return Eased(SpriteFades::FadeAll(FindRefs<SpriteRenderer>(action.Target->Owner()), alpha, action.Duration()),
                 action);
}

Tween CreateTurn(const MemoryAction& action) {
    return Eased(CameraController::I()->DoFocusWithTime(LookTargetOf(action), action.Duration(),
                                                        ControllerSetting::Get().FocusEase),
                 action);
}

Tween CreateTurnAndZoom(const MemoryAction& action) {
    const ControllerSetting& setting = ControllerSetting::Get();
    const Tween zoom = CameraController::I()->DoZoom(setting.PuzzleZoomTargetFOV, action.Duration(), Ease::InOutSine);
    // The zoom gets its ease up to three times, and the last one counts: the action's own if it
    // names one, else the one from the settings. Join makes turn and zoom start together.
    return Sequence::Create().Append(CreateTurn(action)).Join(Eased(zoom.SetEase(setting.PuzzleZoomEase), action));
}

Tween CreateFocus(const MemoryAction& action, const Transform& target, float speed) {
    return Eased(CameraController::I()->DoFocus(target, speed, ControllerSetting::Get().FocusEase), action);
}

Tween CreateMemory(const MemoryTimeParam& times, const MemoryReferenceParam& parts) {
    const Sequence memory = Sequence::Create();
    // Skips parts that are not set. Play is called during building, and its result is inserted at
    // the clip's start, counted from the start of the memory and not of the outer sequence.
    const auto add = [&](MemoryPlayable* playable, const MemoryClip& clip) {
        if (playable) {
            memory.Insert(clip.StartTime, playable->Play(&clip));
        }
    };
    add(parts.CameraFX, times.CameraFX);
    add(parts.LoopRenderer, times.NPCLoopAnimation);
    add(parts.OtherNPCFX, times.OtherNPCFX);
    if (!parts.OS.empty()) {
        memory.InsertCallback(times.OSFlow.StartTime, Raising({ActionType::OS_Upper, parts.OS}));
    }
    CameraController& camera = *CameraController::I();
    if (parts.FocusNPC) {
        const SpeedBasedMemoryClip& clip = times.NPCFocusCamera;
        memory.Insert(clip.StartTime, Eased(camera.DoFocus(*parts.FocusNPC, clip.Speed, Ease::InOutSine), clip));
    }
    if (parts.LastNPC) {
        const SpeedBasedMemoryClip& clip = times.LastNPCCamera;
        // With both figures set, the second turn is given relative to the first. Without FocusNPC
        // it is a plain focus.
        const Tween turn = parts.FocusNPC
                               ? camera.DoFocusRelated(*parts.LastNPC, *parts.FocusNPC, clip.Speed, Ease::InOutSine)
                               : camera.DoFocus(*parts.LastNPC, clip.Speed, Ease::InOutSine);
        memory.Insert(clip.StartTime, Eased(turn, clip));
    }
    // These two callbacks are placed whatever the InputLock of the outer sequence says.
    return memory.InsertCallback(times.LockInputSpan.StartTime, LockAll)
        .InsertCallback(times.LockInputSpan.EndTime, UnlockAll);
}

void AddMemory(const Sequence& sequence, const MemoryAction& action) {
    if (!action.TimeSetting) {
        throw std::invalid_argument("A memory action has no TimeSetting");
    }
    const Tween memory = CreateMemory(*action.TimeSetting, action.ReferenceSettings);
    // StartTime plays no part here: the memory comes after what is there or begins with the
    // previous entry.
    action.IsFollowPrev ? sequence.Append(memory) : sequence.Join(memory);
}

void Add(const Sequence& sequence, const MemoryAction& action) {
    using Kind = MemoryAction::Action;
    switch (action.ActionType) {
        case Kind::FadeIn:
            return Place(sequence, action, CreateFade(action, 1));
        case Kind::FadeOut:
            return Place(sequence, action, CreateFade(action, 0));
        case Kind::CameraRotate:
            return Place(sequence, action, CreateTurn(action));
        case Kind::CameraRotateWithSpeed:
            return Place(sequence, action, CreateFocus(action, LookTargetOf(action), action.Speed));
        case Kind::CameraRotateAndZoom:
            return Place(sequence, action, CreateTurnAndZoom(action));
        case Kind::PlayFX:
            // The effect's tween is created inside the callback and is not part of this sequence,
            // so following actions do not wait for it.
            return PlaceCallback(sequence, action, OnTarget<MemoryPlayable>(action, [](MemoryPlayable& effect) {
                                     effect.Play(nullptr);
                                 }));
        case Kind::PlaySFX:
            return PlaceCallback(sequence, action,
                                 [key = action.Sound.Key] { PraxAudioManager::I()->PlaySoundOneShotMono(key); });
        case Kind::PlayAnimation:
            return PlaceCallback(sequence, action, OnTarget<AnimatorTrigger>(action, &AnimatorTrigger::Play));
        case Kind::ShowOSUpper:
            return AddLine(sequence, action, ActionType::OS_Upper);
        case Kind::ShowOSLower:
            return AddLine(sequence, action, ActionType::OS_Lower);
        case Kind::FocusAndShowOS:
            // Always appended, whatever the follow and join flags say. The line is raised once the
            // camera has arrived.
            sequence.Append(CreateFocus(action, *action.Caller, FOCUS_AND_SHOW_SPEED))
                .AppendCallback(Raising({ActionType::OS_Upper, action.OS.Key}));
            return;
        case Kind::ChangeState:
            // The state is copied now and set when the timeline gets there, so actions before it
            // still play under the old state.
            return PlaceCallback(sequence, action, OnTarget<MemoryNPC>(action, [state = action.State](MemoryNPC& npc) {
                                     npc.SetState(state);
                                 }));
        case Kind::ActionEvent:
            if (action.IsFollowPrev) {
                // Adds to the StartTime that PlaceCallback waits for: a Delay of 2 and a StartTime
                // of 0.5 put a following event 2.5 seconds after the previous end.
                sequence.AppendInterval(action.ActionEvent.Delay);
            }
            return PlaceCallback(sequence, action, Raising(action.ActionEvent.Event));
        case Kind::MemorySequence:
            return AddMemory(sequence, action);
        case Kind::EmptyDuration:
            if (action.IsFollowPrev) {
                // Goes around Place, so a following pause lasts exactly its duration, with no
                // StartTime in front.
                sequence.Append(Tweens::Wait(action.Duration()));
                return;
            }
            return Place(sequence, action, Tweens::Wait(action.Duration()));
        case Kind::None:
            return;
    }
}

}  // namespace

Tween MemorySequence::Play(const Component& owner, Action onComplete) const {
    if (Actions.empty()) {
        throw std::logic_error("Try to play a NULL memory sequence.");
    }
    // Comes after the check, so an empty sequence throws without having raised OnStart.
    OnStart.Invoke();
    const Sequence sequence = Sequence::Create();
    if (InputLock) {
        sequence.AppendCallback(LockAll);
    }
    for (const MemoryAction& action : Actions) {
        Add(sequence, action);
    }
    // A whole memory has a lock span of its own.
    if (InputLock &&
        std::ranges::count(Actions, MemoryAction::Action::MemorySequence, &MemoryAction::ActionType) == 0) {
        // When the list holds a whole memory, the lock from the start is released by that memory
        // at LockInputSpan.EndTime, and input can return before the sequence is over.
        sequence.AppendCallback(UnlockAll);
    }
    // The end is told also when the room or the figure goes first, so a copy of the event is kept: the sequence itself
    // goes with its owner. A game that quits has no one left to tell.
    const auto onEnded = [onEnd = OnComplete, onComplete] {
        if (!Runtime::IsQuitting()) {
            onEnd.Invoke();
            onComplete();
            Log::Info("MemorySequence On Killed. ");
        }
    };
    // Hangs on the kill and not on completion, so a sequence that is cut short reports its end as
    // well. The content's OnComplete runs before the caller's callback.
    return sequence.SetTarget(owner).OnKill(onEnded);
}

void MemorySequence::Reflect(TypeBuilder<MemorySequence>& type) {
    type.Field("InputLock", &MemorySequence::InputLock)
        .Field("Actions", &MemorySequence::Actions)
        .Field("OnStart", &MemorySequence::OnStart)
        .Field("OnComplete", &MemorySequence::OnComplete);
}

}  // namespace Marlo::Panoramics
