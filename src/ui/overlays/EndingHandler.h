#pragma once

#include <string>
#include <vector>

#include "services/audio/AudioEvent.h"
#include "services/tween/TweenParam.h"
#include "ui/overlays/EndingPage.h"

namespace Engine {
class BoxCollider2D;
class CanvasGroup;
class Image;
}  // namespace Engine

namespace Marlo::UI {

class MaskHandler;

/// The epilogue: its pages, the credits, a thank-you and a fade to black.
class EndingHandler : public Component {
public:
    static constexpr float s_defaultHeight = 1080;

    Action CompletedEvent;

    /// Calls back before it returns.
    void Init(const Action& onReady);
    void Show(Action onCompleted);

    /// Asks whether to skip the credits.
    void TriggerSkip();
    /// The credits have rolled past.
    void TriggerRollStop();
    void TriggerEnd(Action onBlack = {});

    static void Reflect(TypeBuilder<EndingHandler>& type);

protected:
    void OnUpdate() override;

private:
    void Next();
    Routine Roll();

    Ref<MaskHandler> m_mask;
    std::vector<Ref<EndingPage>> m_pages;
    Ref<Transform> m_rollRoot;
    Ref<Image> m_rollBg;
    Ref<SceneObject> m_trigger;
    Ref<CanvasGroup> m_thank;
    TweenParamNoDelay m_tweenThank;
    float m_timeCountDown = 20;
    std::string m_keySkip;
    Ref<Image> m_skipImage;
    Ref<BoxCollider2D> m_skipCollider;
    EndingPageParam m_param;
    std::string m_audioTheme = "BGM/Ending/Theme";
    CrossAudioParam m_audioIn;
    float m_audioOut = 5;
    std::string m_triggerEndAchievement;

    Ref<EndingPage> m_current;
    Ref<EndingPage> m_next;
    std::size_t m_pointer = 0;
    bool m_isRolling = false;
    float m_offset = 1;  ///< Canvas units a second.
    bool m_isEnd = false;
};

}  // namespace Marlo::UI
