/*
 * Links an NPC's object in its scene to the manager that keeps its place in the story. On creation
 * it gathers its looks and registers under its key; the manager then calls `Show`, which turns
 * chapter, state and step into at most one active look. Taps go the other way: `OnClick` hands the
 * key to the manager, with an action that fires the handler's own events. The cursor's shape is
 * worked out when asked for, from what a tap would do at that moment. With an empty key the
 * handler neither registers nor passes taps on.
 */
#include "game/npc/NPCHandler.h"

#include "game/FindRefs.h"
#include "game/npc/NPCManager.h"
#include "game/npc/NPCPerformers.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/capture/DynamicTexture.h"
#include "services/tween/AnimatorTriggers.h"
#include "ui/UIManager.h"

namespace Marlo::NPCs {

namespace {

/// The look that the last passed or skipped puzzle has left, or else the default one.
const NPCActiveGroup* LookAfterLastPuzzle(const NPCActiveInfo& looks, const NPCActivePuzzleInfo* last,
                                          PuzzleState state) {
    // `state` counts only together with `last`. A passed puzzle without an `After` look, like a
    // skipped one, falls back to its `Current` look, and then to the default.
    if (last && state == PuzzleState::After && last->After) {
        return last->After;
    }
    return last && last->Current ? last->Current : looks.Default;
}

/// The look of the puzzle that is due, or else that left by the last passed one.
const NPCActiveGroup* CurrentLook(const NPCActiveInfo& looks) {
    const NPCActiveGroup* look = looks.Default;
    // The order of the entries matters: each passed puzzle overrides the one before, and the first
    // current one ends the search. With two passed puzzles and then a current one, the third's
    // `Current` is shown; with no current one, the second's `After`.
    for (const NPCActivePuzzleInfo& puzzle : looks.Puzzles) {
        const PuzzleState state = PuzzleManager::I()->GetState(puzzle.PuzzleKey);
        if (state == PuzzleState::Current) {
            return puzzle.Current;
        }
        if (state == PuzzleState::After) {
            look = puzzle.After;
        }
    }
    return look;
}

}  // namespace

REGISTER_TYPE(NPCClickEventDelayOS, Component);

void NPCClickEventDelayOS::Show(Action onDone) const {
    if (Key.empty()) {
        onDone();
    } else {
        UIManager::I()->Ingame->ShowOS(Key, OSLayer::Lower, 0, std::move(onDone));
    }
}

void NPCClickEventDelayOS::Reflect(TypeBuilder<NPCClickEventDelayOS>& type) {
    type.Field("Key", &NPCClickEventDelayOS::Key);
}

REGISTER_TYPE(NPCHandler, Component);

void NPCHandler::Reflect(TypeBuilder<NPCHandler>& type) {
    type.Field("m_key", &NPCHandler::m_key)
        .Field("LookAtNPC", &NPCHandler::LookAtNPC)
        .Field("m_onClickPerform", &NPCHandler::m_onClickPerform)
        .Field("m_onFocusNPC", &NPCHandler::m_onFocusNPC)
        .Field("m_onClickNPCEvent", &NPCHandler::m_onClickNPCEvent)
        .Field("m_checkers", &NPCHandler::m_checkers)
        .Field("m_cameraOverrideInfos", &NPCHandler::m_cameraOverrideInfos)
        .Field("NPCHoverOverride", &NPCHandler::NPCHoverOverride);
}

void NPCHandler::OnCreate() {
    if (m_key.empty()) {
        return;
    }
    // Inactive objects are included because the looks that are not shown are switched off, yet
    // must be found to be shown later.
    m_dynamicTexs = FindRefs<DynamicTexture>(Owner(), Inactive::Include);
    m_activeGroups = FindRefs<NPCActiveGroup>(Owner(), Inactive::Include);
    m_delayOS = GetComponent<NPCClickEventDelayOS>();
    for (const NPCActiveInfo& looks : m_checkers) {
        // The map points into `m_checkers`, so that vector must not grow or shrink afterwards. Of
        // two entries for one chapter, `emplace` keeps the first.
        m_groups.emplace(looks.Chapter, &looks);
    }
    m_onClickNPCEvent.Add({this, [this](NPCHandler*) { m_onFocusNPC.Invoke(); }});
    // Comes last, since the manager calls `Show` from within `AddNPC`, and that needs the groups
    // and the chapter map filled.
    NPCManager::I().AddNPC(m_key, *this);
}

void NPCHandler::OnDestroy() {
    // When a room is left and entered again at once, the new handler may have registered already.
    if (NPCManager::I().GetHandler(m_key) == this) {
        NPCManager::I().RemoveNPC(m_key);
    }
}

void NPCHandler::OnClick() {
    if (!m_key.empty() && !Lock() && !CD()) {
        NPCManager::I().OnClick(m_key, m_delayOS, {this, [this] { m_onClickNPCEvent.Invoke(this); }});
    }
}

void NPCHandler::TriggerCoolDown(float seconds, Action onCooled) {
    // Blocks taps in `OnClick` until the delay has run. The flag falls before `onCooled` is
    // called, so the callback already finds the handler open to taps.
    m_isCoolingDown = true;
    CallAfter(seconds, [this, onCooled] {
        m_isCoolingDown = false;
        onCooled();
    });
}

void NPCHandler::Show(Chapter chapter, NPCState state, const NPCStep* step) {
    // A hidden NPC is switched off as a whole, and its groups keep their last setting until the
    // next visible state.
    Owner().SetActive(state != NPCState::Hidden);
    if (state == NPCState::Hidden) {
        return;
    }
    const NPCActiveInfo* looks = FindLooks(chapter);
    if (looks && step) {
        ShowStep(*looks, state, *step);
        // Marks the overrides of the present chapter and clears the others, as
        // `TryGetCameraOverride` takes the first one marked.
        for (NPCCameraOverrideInfo& info : m_cameraOverrideInfos) {
            info.IsActive = info.ActiveChapter == chapter;
        }
    } else {
        ShowGroup(looks ? looks->Default.Get() : nullptr);
    }
    // Has to follow the switch of looks, so that the performers and the look-at point are those of
    // the look now shown.
    RefreshActiveParts();
}

const NPCActiveInfo* NPCHandler::FindLooks(Chapter chapter) const {
    // A chapter without an entry of its own uses the `Unknown` entry; without that one too, the
    // result is null and `Show` hides all the groups.
    const auto found = m_groups.find(m_groups.contains(chapter) ? chapter : Chapter::Unknown);
    return found == m_groups.end() ? nullptr : found->second;
}

void NPCHandler::ShowStep(const NPCActiveInfo& looks, NPCState state, const NPCStep& step) {
    const bool isPuzzle = step.Action.Type == NPCStepType::Puzzle;
    // A puzzle step with a look entry of its own is drawn by its state. Other steps show what the
    // puzzles done so far have left behind.
    if (const NPCActivePuzzleInfo* own = isPuzzle ? looks.FindPuzzle(step.Action.Value) : nullptr) {
        ShowPuzzle(looks, *own, state);
        return;
    }
    PuzzleState lastState = PuzzleState::Unknown;
    const NPCActivePuzzleInfo* last = NPCManager::GetPassOrSkipPuzzle(looks.Puzzles, lastState);
    // With a step that is no puzzle, no puzzle done and no default look, the groups stay as they
    // are. For a puzzle step the same lack hides them all.
    if (isPuzzle || last || looks.Default) {
        ShowGroup(LookAfterLastPuzzle(looks, last, lastState));
    }
}

void NPCHandler::ShowPuzzle(const NPCActiveInfo& looks, const NPCActivePuzzleInfo& puzzle, NPCState state) {
    switch (state) {
        case NPCState::Puzzle_After:
            // A missing `After` look leaves the present one standing here, whereas `Completed`
            // below would hide every group.
            if (puzzle.After) {
                ShowGroup(puzzle.After);
            }
            break;
        case NPCState::Puzzle_Before:
            ShowGroup(puzzle.Current);
            break;
        case NPCState::Puzzle_Current:
        case NPCState::Click:
        case NPCState::Puzzle_Skip:
            // The state alone does not settle the look: the puzzle is asked whether it is passed.
            // One that was skipped but not passed keeps its `Current` look.
            ShowGroup(PuzzleManager::I()->IsPassPuzzle(puzzle.PuzzleKey) ? puzzle.After : puzzle.Current);
            break;
        case NPCState::Completed:
            ShowGroup(puzzle.After);
            break;
        default:
            // The remaining states, such as `OS`, do not say how far this puzzle is, so the look
            // comes from the progress of all the chapter's puzzles.
            ShowGroup(CurrentLook(looks));
    }
}

void NPCHandler::ShowGroup(const NPCActiveGroup* shown) {
    for (NPCActiveGroup* group : m_activeGroups) {
        // Null matches no group, and so switches all of them off.
        group->Show(group == shown);
    }
}

void NPCHandler::RefreshActiveParts() {
    m_npcPerformers = FindRefs<NPCPerformBase>(Owner());
    m_lookAtPos = GetComponentInChildren<NPCLookAtPos>();
}

void NPCHandler::ShowEffect() {
    for (NPCPerformBase* performer : m_npcPerformers) {
        performer->Perform();
    }
    m_onClickPerform.Invoke();
}

void NPCHandler::PlayAnimation() {
    if (auto* trigger = GetComponentInChildren<AnimatorTrigger>()) {
        trigger->Play();
    }
}

void NPCHandler::RefreshNPCDynamicTextures(const std::shared_ptr<Texture2D>& texture) {
    for (DynamicTexture* dynamic : m_dynamicTexs) {
        // The list was gathered once with inactive objects included, so the active ones are picked
        // out at each call.
        if (dynamic->Owner().IsActiveSelf()) {
            dynamic->Refresh(texture);
        }
    }
}

bool NPCHandler::CheckPassPuzzle(Chapter chapter, const std::string& puzzleKey) const {
    // Takes the exact chapter only; the `Unknown` entry that `FindLooks` falls back on does not
    // count here.
    return m_groups.contains(chapter) && m_groups.at(chapter)->FindPuzzle(puzzleKey);
}

Transform& NPCHandler::LookAtPos() const { return m_lookAtPos ? m_lookAtPos->GetTransform() : GetTransform(); }

std::optional<NPCCameraOverride> NPCHandler::TryGetCameraOverride() const {
    const auto info = std::ranges::find(m_cameraOverrideInfos, true, &NPCCameraOverrideInfo::IsActive);
    if (info == m_cameraOverrideInfos.end()) {
        return std::nullopt;
    }
    if (info->Puzzles.empty()) {
        return info->Default;
    }
    // Only the last puzzle is asked. With two entries, passing the first changes nothing; passing
    // the second switches the camera from its `Current` to its `After`. `Default` serves only an
    // empty list.
    const NPCCameraOverridePuzzleInfo& last = info->Puzzles.back();
    return PuzzleManager::I()->IsPassPuzzle(last.PuzzleKey) ? last.After : last.Current;
}

HoverObjectType NPCHandler::GetHoverType(SceneObject*) const {
    // A cursor set in the scene's data wins over anything derived from the story.
    if (NPCHoverOverride != HoverObjectType::Unknown) {
        return NPCHoverOverride;
    }
    const NPCInfo* info = NPCManager::I().GetNPCInfo(m_key);
    if (!info) {
        return HoverObjectType::Unknown;
    }
    // Tested before the click action, so an item keeps its own cursor whatever a tap on it would
    // do.
    if (info->ActionType == NPCActionType::Item) {
        return HoverObjectType::ItemNPC;
    }
    switch (NPCManager::I().GetClickAction(m_key).Type) {
        case ActionType::NPC_ResponseClick:
        case ActionType::Puzzle_Start:
            return HoverObjectType::LookNPC;
        case ActionType::OS_Lower:
        case ActionType::OS_Upper:
        case ActionType::OS_End:
            return HoverObjectType::ThinkNPC;
        case ActionType::Panoramic_Enter:
        case ActionType::Panoramic_Change:
            return HoverObjectType::EnterNPC;
        default:
            return HoverObjectType::Unknown;
    }
}

}  // namespace Marlo::NPCs
