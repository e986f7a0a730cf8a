#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/animation/Ease.h"
#include "framework/FiniteState.h"
#include "services/events/ActionEvent.h"

namespace Marlo {
class ViewManager;
}  // namespace Marlo

namespace Marlo::Transitions {

struct TransitionInfo {
    std::string Key;
    float Duration = 0;
    Ease Curve = Ease::Linear;

    static const TransitionInfo DEFAULT;

    static void Reflect(TypeBuilder<TransitionInfo>& type);
};

class TransitionSetting : public Asset {
public:
    std::vector<TransitionInfo> Infos;  ///< The first is used where a flow names none.

    static void Reflect(TypeBuilder<TransitionSetting>& type);
};

/// Fades one element in or out, and calls back when that is done.
using FadeAction = Callback<void(bool isFadeIn, float duration, float delay, Ease ease, Action onComplete)>;

/// A higher layer is drawn above a lower one.
enum class TransitionLayer { Unknown = -1, Puzzle = 10, Cinema = 20, Quote = 30, Panoramic = 40 };

/// One side of a transition.
struct Transition {
    ActionEvent Action;
    TransitionLayer Order = TransitionLayer::Unknown;
    FadeAction FadingAction;
    TransitionInfo TransitionParam;
};

enum class TransitionState { Default = 0, ReadyToFadeIn = 10, ReadyToFadeOut = 20, Match = 30 };

/// Pairs the fade-out of one element with the fade-in of the next, and moves whichever is on top. A fade-out waits
/// until a fade-in or a tail is asked for, and a pair takes its time from the incoming side.
///
///     transition.SetFadeIn(event, fade, "Slow").OnComplete({this, &Main::OnShown});
class TransitionHandler : public Object {
public:
    explicit TransitionHandler(ViewManager& views);

    TransitionHandler& SetFadeOut(const ActionEvent& event, FadeAction fade, const std::string& paramKey);
    TransitionHandler& SetFadeOut(const ActionEvent& event, FadeAction fade, const TransitionInfo& info);
    TransitionHandler& SetFadeIn(const ActionEvent& event, FadeAction fade, const std::string& paramKey);
    TransitionHandler& SetFadeIn(const ActionEvent& event, FadeAction fade, const TransitionInfo& info);
    /// Says that no fade-in follows. With nothing pending, it just raises both events.
    TransitionHandler& SetTransitionTail();

    /// Each callback runs once, for the next transition.
    TransitionHandler& OnStart(Action callback);
    TransitionHandler& OnComplete(Action callback);

    /// Drops whatever is pending, with its callbacks.
    void Reset();

    /// An unknown key warns and gives `TransitionInfo::DEFAULT`.
    static const TransitionInfo& GetTransitionInfo(const std::string& key);

private:
    void Tick();
    void PlayAlone(std::optional<Transition>& side, bool isFadeIn);
    void PlayPair();
    void FireStart();
    void FireComplete();

    Ref<ViewManager> m_views;
    bool m_wantsFadeIn = false;
    bool m_wantsFadeOut = false;
    bool m_wantsTail = false;
    std::optional<Transition> m_fadeIn;
    std::optional<Transition> m_fadeOut;
    FiniteState<TransitionState> m_state;
    Event<> m_onStart;
    Event<> m_onComplete;
};

}  // namespace Marlo::Transitions
