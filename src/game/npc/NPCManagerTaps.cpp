// What a tap on an NPC does.

#include <utility>

#include "game/npc/NPCManager.h"
#include "platform/achievements/AchievementManager.h"
#include "services/audio/PraxAudioManager.h"
#include "services/camera/CameraController.h"
#include "services/camera/ControllerSetting.h"
#include "services/input/InputManager.h"

namespace Marlo::NPCs {

namespace {

// An empty key yields a default event instead of a thought without text, so callers can pass a
// setting's key on unchecked.
ActionEvent Thought(const std::string& textKey) {
    return textKey.empty() ? ActionEvent() : ActionEvent(ActionType::OS_Lower, textKey);
}

// Null is accepted because an NPC may have no step. A step with IsTrigger false gives the default
// event whatever its action is, so such a step starts nothing when tapped.
ActionEvent StartOf(const NPCStep* step) {
    if (!step || !step->IsTrigger) {
        return {};
    }
    switch (step->Action.Type) {
        case NPCStepType::Puzzle:
            return {ActionType::Puzzle_Start, step->Action.Value};
        case NPCStepType::Panoramic:
            return {ActionType::Panoramic_Enter, step->Action.Value};
        default:
            return {};
    }
}

}  // namespace

ActionEvent NPCManager::GetClickAction(const std::string& key) {
    switch (GetNPCState(key)) {
        case NPCState::Puzzle_Current:
        case NPCState::Puzzle_After:
        case NPCState::Puzzle_Before:
            return StartOf(Record(key).Step());
        case NPCState::Click:
            return {ActionType::NPC_ResponseClick, key};
        case NPCState::Completed:
            return Record(key).Step() ? Thought(Record(key).Step()->OS_End) : ActionEvent();
        case NPCState::OS:
            return GetThought(key);
        default:
            return {};
    }
}

// The thought follows the progress. With OS "a" and a last finished step whose OS_End is "b", the
// state After gives "b"; another state, no finished step or an empty OS_End falls back to "a".
ActionEvent NPCManager::GetThought(const std::string& key) {
    const NPCChapterInfo* entry = GetChapterInfo(key);
    if (!entry) {
        return {};
    }
    const Progress progress = GetActionSteps(key, *entry);
    const bool hasEndThought =
        progress.LastDone && progress.State == PuzzleState::After && !progress.LastDone->OS_End.empty();
    return Thought(hasEndThought ? progress.LastDone->OS_End : entry->OS);
}

// Only a lock that equals Drag or CameraRotate narrows the taps here; with another lock value this
// check lets the tap through.
bool NPCManager::IsTapAllowed(const NPC& npc) const {
    const LockType lock = InputManager::I()->LockType();
    if (lock != LockType::Drag && lock != LockType::CameraRotate) {
        return true;
    }
    // While the camera is held, only what the story waits for answers.
    return npc.State() == NPCState::Click ||
           (npc.State() == NPCState::Puzzle_Current && npc.Step() && npc.Step()->IsTrigger);
}

void NPCManager::OnClick(const std::string& key, NPCClickEventDelayOS* delayOS, Action onLooked) {
    NPCHandler* handler = GetHandler(key);
    const ActionEvent action = GetClickAction(key);
    // Refusals come before the key, the cooldown and the handler's lock are touched, so a refused
    // tap leaves them as they were.
    if (!handler || !IsTapAllowed(Record(key)) || action.Type == ActionType::Unknown) {
        return;
    }
    m_prevNPCKey = key;
    if (action.Type == ActionType::OS_Lower || action.Type == ActionType::OS_Upper) {
        // The exchange stores the key and compares the old one in one step. A first tap on "a"
        // finds another key and goes on; a second finds "a" and stops, uncounted and without
        // sound, until the cooldown clears it.
        if (std::exchange(m_targetCD, key) == key) {
            return;
        }
        handler->TriggerCoolDown(m_cdTime, {this, [this] { m_targetCD.clear(); }});
    }
    // The lock spans the whole reaction and is taken off in finish, so each path below has to lead
    // there.
    handler->SetLock(true);
    handler->ShowEffect();
    PlayClickSound(key);

    // Captured by value, since a camera turn can end after OnClick has returned. The handler is
    // unlocked before the event is raised, so listeners find it free again.
    const Action finish{handler, [handler, onLooked, action] {
                            onLooked();
                            handler->SetLock(false);
                            DomainEvents::Raise(action);
                        }};
    // What these two lead to brings its own camera move.
    const bool leadsOn = action.Type == ActionType::NPC_ResponseClick || action.Type == ActionType::Puzzle_Start;
    // A delayed thought takes precedence even when the action leads on: the camera turns first,
    // then Show receives finish.
    if (delayOS) {
        TurnTo(*handler, true, {delayOS, [delayOS, finish] { delayOS->Show(finish); }});
    } else if (handler->LookAtNPC && !leadsOn) {
        TurnTo(*handler, true, finish);
    } else {
        // Without a turn the event is raised right here, before OnNpcClickAction and CountClick
        // run.
        finish();
    }
    OnNpcClickAction(key);
    CountClick(key);
}

void NPCManager::CountClick(const std::string& key) {
    if (const auto found = m_npcClickCountQuests.find(key); found != m_npcClickCountQuests.end()) {
        NPCClickCountQuest& quest = *found->second;
        // With a target of 3, the third tap sets the achievement, and so does each later one, as
        // the count goes on.
        if (++quest.CurrentClickCount >= quest.TargetClickCount) {
            AchievementManager::Set(quest.ClearAchievement);
        }
    }
}

void NPCManager::PlayClickSound(const std::string& key) {
    if (const NPCInfo* info = GetNPCInfo(key)) {
        PraxAudioManager::I()->PlaySoundOneShotMono(info->ClickSound.GetSound());
    }
}

// Reading empties the key, so one tap is handed out once.
NPCHandler* NPCManager::GetAndClearPrevClickNPC() { return GetHandler(std::exchange(m_prevNPCKey, {})); }

// With no handler for the key, no turn starts and the key is kept in m_lookAtNPC instead. It holds
// a single key, so a later call replaces it.
void NPCManager::LookAtNPC(const std::string& key, bool isTween, Action onLooked) {
    if (const NPCHandler* handler = GetHandler(key)) {
        TurnTo(*handler, isTween, std::move(onLooked));
    } else {
        m_lookAtNPC = key;
    }
}

void NPCManager::PlayAnimation(const std::string& key) {
    if (NPCHandler* handler = GetHandler(key)) {
        handler->PlayAnimation();
    } else {
        m_playAnimNPC = key;
    }
}

void NPCManager::TurnTo(const NPCHandler& handler, bool isTween, Action onLooked) {
    const ControllerSetting& setting = ControllerSetting::Get();
    CameraController& camera = *CameraController::I();
    const Tween turn = isTween
                           ? camera.DoFocus_LockBlock(handler.LookAtPos(), setting.FocusAngleSpeed, setting.FocusEase)
                           : camera.DoFocus(handler.LookAtPos(), CameraController::IMMEDIATE, setting.FocusEase);
    // The immediate turn reports through OnComplete as well, so callers need not tell the two
    // kinds apart.
    turn.OnComplete(std::move(onLooked));
}

}  // namespace Marlo::NPCs
