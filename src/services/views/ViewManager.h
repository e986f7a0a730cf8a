#pragma once

#include <optional>
#include "engine/animation/Tween.h"
#include "framework/singletons/MonoSingleton.h"
#include "services/Marlo.h"
#include "services/views/TransitionHandler.h"
#include "services/views/View.h"

namespace Engine {
class Canvas;
}  // namespace Engine

namespace Marlo::Settings {
struct PanoramicPostEffectSetting;
}  // namespace Marlo::Settings

namespace Marlo {

/// Composes the screen from its layers, and stops drawing the room while a puzzle or a cinema covers it.
class ViewManager : public MonoSingleton<ViewManager> {
public:
    /// Keeps the room under an opaque puzzle, from the next change of alpha on.
    bool KeepPanoramic = false;

    void Init();
    /// Leaves only the room and the UI showing.
    void ResetViews();
    void OnResolutionChanged(float width, float height);
    void RefreshPanoramicView();

    View& PanoramicView() { return m_panoramicView; }
    View& PuzzleView() { return m_puzzleView; }
    /// Holds the outgoing puzzle of a cross-fade.
    View& PuzzleSubView() { return m_puzzleSubView; }
    View& CinemaView() { return m_cinemaView; }
    View& UIView() { return m_uiView; }
    View& DebugView() { return m_debugView; }
    Canvas* DebugCanvas() const { return m_debugCanvas; }
    View* LayerToView(ViewLayer layer);

    /// Exists from `Init` on.
    TransitionHandler& Transition() { return m_transition.value(); }

    /// An empty handle for a layer without that blur.
    Tween FadeInDualBlur(ViewLayer layer, float duration);
    Tween FadeOutDualBlur(ViewLayer layer, float duration);
    bool IsDualBlur(ViewLayer layer);
    /// The iris switches at once, and the tween only waits a moment, whatever the duration.
    Tween FadeInIrisBlur(ViewLayer layer, float /*duration*/) { return SwitchIris(layer, true); }
    Tween FadeOuIrisBlur(ViewLayer layer, float /*duration*/) { return SwitchIris(layer, false); }

    /// A bloom over the whole picture; none switches it off.
    void SetOverallPostEffect(const PanoramicPostEffectSetting* setting);

    static void Reflect(TypeBuilder<ViewManager>& type);

private:
    Tween SwitchIris(ViewLayer layer, bool isOn);

    Ref<Camera> m_viewCamera;
    Ref<Canvas> m_viewCanvas;
    View m_panoramicView;
    View m_puzzleView;
    View m_puzzleSubView;
    View m_cinemaView;
    View m_uiView;
    View m_debugView;
    Ref<Canvas> m_debugCanvas;
    std::optional<TransitionHandler> m_transition;
};

}  // namespace Marlo
