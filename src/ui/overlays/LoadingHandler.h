#pragma once

#include "engine/animation/Tween.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class CanvasGroup;
class Text;
}  // namespace Engine

namespace Marlo::UI {

/// The screen between the menu and a game, with a counter that creeps up to the reported progress.
class LoadingHandler : public Component {
public:
    static constexpr int MAX_NUMBER = 100;

    Action CompleteEvent;  ///< Once, when the counter reaches its end.

    float FadeOutTime() const { return m_tweenOut.Time; }

    void Show(bool isTween, float delay = 0, Action onComplete = {});
    void Hidden(bool isTween);
    /// From 0 to 1.
    void SetRatio(float progress);

    static void Reflect(TypeBuilder<LoadingHandler>& type);

protected:
    void OnCreate() override { Hidden(false); }
    void OnUpdate() override;

private:
    void Progress(int number);
    void CoverMenu(float time) const;

    bool m_useOutgameUI = true;
    Ref<Text> m_number;
    int m_minSpeed = 10;  ///< Steps of the counter in one frame.
    int m_maxSpeed = 20;
    Ref<CanvasGroup> m_canvas;
    TweenParam m_tweenIn;
    TweenParam m_tweenOut;
    int m_current = 0;
    int m_target = 0;
    bool m_isEnable = false;
    Tween m_fade;
};

}  // namespace Marlo::UI
