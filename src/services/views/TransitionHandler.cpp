/*
 * Runs fades between screen elements as a state machine that UpdateManager ticks. The setters
 * store a request and raise a flag, Tick turns the flags into states, and PlayAlone or PlayPair
 * then calls the stored fade actions. Flags and stored sides are separate: Tick uses up a flag
 * when it picks the path, and the side is taken out when it is played. Start callbacks run just
 * before the fade, and completion callbacks when the fade action reports its end.
 */
#include "services/views/TransitionHandler.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Ease.h"
#include "services/GameLinks.h"
#include "services/events/ActionEvent.h"
#include "services/events/UpdateManager.h"
#include "services/settings/SettingManager.h"
#include "services/views/ViewManager.h"

namespace Marlo::Transitions {

namespace {

TransitionLayer LayerOf(ActionType type) {
    using enum ActionType;
    switch (type) {
        case Quote_Start:
        case Quote_End:
            return TransitionLayer::Quote;
        case Puzzle_Start:
        case Puzzle_End:
        case Puzzle_Pending:
            return TransitionLayer::Puzzle;
        case Cinema_Start:
        case Cinema_End:
            return TransitionLayer::Cinema;
        case Panoramic_Enter:
        case Panoramic_End:
        case Panoramic_Enter_NoZoom:
        case Panoramic_Enter_GameFlow:
            return TransitionLayer::Panoramic;
        default:
            // Unknown is -1 and so ranks below the named layers: paired with an outgoing Puzzle at
            // 10, such an incoming side is shown at once beneath it.
            return TransitionLayer::Unknown;
    }
}

}  // namespace

// Has zero duration and a linear curve, so a missing key leads to an immediate change.
const TransitionInfo TransitionInfo::DEFAULT;

void TransitionInfo::Reflect(TypeBuilder<TransitionInfo>& type) {
    type.Field("Key", &TransitionInfo::Key)
        .Field("Duration", &TransitionInfo::Duration)
        .Field("Curve", &TransitionInfo::Curve);
}

REGISTER_TYPE(TransitionSetting, Asset);

void TransitionSetting::Reflect(TypeBuilder<TransitionSetting>& type) {
    type.Field("Infos", &TransitionSetting::Infos);
}

TransitionHandler::TransitionHandler(ViewManager& views) : m_views(&views) {
    // Binds this object's address, so the handler must stay where it was built.
    UpdateManager::RegisterUpdate({this, &TransitionHandler::Tick});
}

TransitionHandler& TransitionHandler::SetFadeOut(const ActionEvent& event, FadeAction fade,
                                                 const std::string& paramKey) {
    return SetFadeOut(event, std::move(fade), GetTransitionInfo(paramKey));
}

TransitionHandler& TransitionHandler::SetFadeOut(const ActionEvent& event, FadeAction fade,
                                                 const TransitionInfo& info) {
    m_wantsFadeOut = true;
    // Replaces a fade-out that has not been played yet. The info is copied, so the caller's
    // reference need not outlive the call.
    m_fadeOut = Transition{event, LayerOf(event.Type), std::move(fade), info};
    return *this;
}

TransitionHandler& TransitionHandler::SetFadeIn(const ActionEvent& event, FadeAction fade,
                                                const std::string& paramKey) {
    return SetFadeIn(event, std::move(fade), GetTransitionInfo(paramKey));
}

TransitionHandler& TransitionHandler::SetFadeIn(const ActionEvent& event, FadeAction fade, const TransitionInfo& info) {
    m_wantsFadeIn = true;
    m_fadeIn = Transition{event, LayerOf(event.Type), std::move(fade), info};
    return *this;
}

TransitionHandler& TransitionHandler::SetTransitionTail() {
    m_wantsTail = true;
    return *this;
}

TransitionHandler& TransitionHandler::OnStart(Action callback) {
    m_onStart.Add(std::move(callback));
    return *this;
}

TransitionHandler& TransitionHandler::OnComplete(Action callback) {
    m_onComplete.Add(std::move(callback));
    return *this;
}

void TransitionHandler::Reset() {
    m_wantsFadeIn = m_wantsFadeOut = m_wantsTail = false;
    m_fadeIn.reset();
    m_fadeOut.reset();
    m_onStart.Clear();
    m_onComplete.Clear();
    // A fade already handed to its action is not stopped here; its end then finds no callbacks
    // from before the reset.
    m_state.Init(TransitionState::Default);
}

const TransitionInfo& TransitionHandler::GetTransitionInfo(const std::string& key) {
    const auto& infos = SettingManager::I().TransitionSetting().Infos;
    // With duplicate keys the first entry wins. The result refers into the settings' own list, so
    // it lasts no longer than that entry.
    const auto found = std::ranges::find(infos, key, &TransitionInfo::Key);
    if (found == infos.end()) {
        Log::Warning("Can not get the transition info, set it as DEFAULT");
        return TransitionInfo::DEFAULT;
    }
    return *found;
}

void TransitionHandler::Tick() {
    switch (m_state.Tick()) {
        case TransitionState::Default:
            // The fade-out is tested first so that a fade-in asked for in the same frame keeps its
            // flag. The next state finds that flag and moves on to Match, where the two play as a
            // pair. Tested the other way round, the fade-in would play alone.
            if (std::exchange(m_wantsFadeOut, false)) {
                m_state.Transit(TransitionState::ReadyToFadeOut);
            } else if (std::exchange(m_wantsFadeIn, false)) {
                m_state.Transit(TransitionState::ReadyToFadeIn);
            } else if (std::exchange(m_wantsTail, false)) {
                FireStart();
                FireComplete();
            }
            break;
        case TransitionState::ReadyToFadeIn:
            PlayAlone(m_fadeIn, true);
            break;
        case TransitionState::ReadyToFadeOut:
            // With neither a fade-in nor a tail the state stays here and the outgoing element
            // remains as it is.
            if (std::exchange(m_wantsFadeIn, false)) {
                m_state.Transit(TransitionState::Match);
            } else if (m_fadeOut && std::exchange(m_wantsTail, false)) {
                PlayAlone(m_fadeOut, false);
            }
            break;
        case TransitionState::Match:
            PlayPair();
            break;
    }
}

// The sides and the callbacks are taken out before anything is called, so a callback may ask for the next transition.
void TransitionHandler::PlayAlone(std::optional<Transition>& side, bool isFadeIn) {
    // The state returns to Default before the fade runs, so the machine doesn't wait for the fade
    // to end.
    m_state.Transit(TransitionState::Default);
    // An empty side ends here without raising either event.
    if (const std::optional<Transition> played = std::exchange(side, {})) {
        FireStart();
        const TransitionInfo& info = played->TransitionParam;
        played->FadingAction(isFadeIn, info.Duration, 0, info.Curve, {this, &TransitionHandler::FireComplete});
    }
}

void TransitionHandler::PlayPair() {
    m_state.Transit(TransitionState::Default);
    const std::optional<Transition> in = std::exchange(m_fadeIn, {});
    const std::optional<Transition> out = std::exchange(m_fadeOut, {});
    if (!in || !out) {
        Log::Error("Error : match fading but lost fade method");
        return;
    }
    const TransitionInfo& info = in->TransitionParam;
    const Action complete{this, &TransitionHandler::FireComplete};
    // The incoming side is on top, as with Panoramic at 40 over Cinema at 20. It fades in over the
    // old element, which is then removed in zero time behind it.
    if (in->Order > out->Order) {
        FireStart();
        in->FadingAction(true, info.Duration, 0, info.Curve,
                         [out, complete] { out->FadingAction(false, 0, 0, Ease::Linear, complete); });
        return;
    }
    // Two puzzles share a layer, so the outgoing one moves to the sub canvas to fade apart from
    // the incoming one. The move back is registered before the fade starts, so that even a fade of
    // zero duration finds it.
    if (in->Order == TransitionLayer::Puzzle && out->Order == TransitionLayer::Puzzle) {
        GameLinks::Get().MovePuzzleToSubCanvas(out->Action.Value);
        m_views->PuzzleSubView().SetAlpha(1);
        OnComplete([key = out->Action.Value] { GameLinks::Get().MovePuzzleToMainCanvas(key); });
    }
    FireStart();
    // Here the outgoing side is on top or level, as with Cinema at 20 over Puzzle at 10, so it
    // fades away to uncover the other. It alone carries the completion, which keeps the event from
    // being raised twice.
    out->FadingAction(false, info.Duration, 0, info.Curve, complete);
    in->FadingAction(true, 0, 0, Ease::Linear, {});
}

// The event is detached before it is invoked, so a callback that registers another doesn't change
// the list being run.
void TransitionHandler::FireStart() { std::exchange(m_onStart, {}).Invoke(); }

void TransitionHandler::FireComplete() { std::exchange(m_onComplete, {}).Invoke(); }

}  // namespace Marlo::Transitions
