/*
 * Owns the layers of the screen and decides when the room behind them is drawn. A change of alpha
 * in the puzzle, cinema or UI views comes back through RefreshPanoramicView, which sets the room's
 * alpha and the click state together. The blur and iris methods look up a layer's view and pass
 * the request to its effects, while the overall bloom sits on the manager's own camera.
 */
#include "services/views/ViewManager.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Canvas.h"
#include "engine/render/Bloom.h"
#include "services/input/InputFX.h"
#include "services/input/InputManager.h"
#include "services/settings/ChapterSetting.h"
#include "services/views/ImageEffects.h"
#include "services/views/View.h"

namespace Marlo {

constexpr float IRIS_WAIT = 0.1f;

REGISTER_TYPE(ViewManager, Component);

void ViewManager::Reflect(TypeBuilder<ViewManager>& type) {
    type.Field("m_viewCamera", &ViewManager::m_viewCamera)
        .Field("m_viewCanvas", &ViewManager::m_viewCanvas)
        .Field("m_panoramicView", &ViewManager::m_panoramicView)
        .Field("m_puzzleView", &ViewManager::m_puzzleView)
        .Field("m_puzzleSubView", &ViewManager::m_puzzleSubView)
        .Field("m_cinemaView", &ViewManager::m_cinemaView)
        .Field("m_uiView", &ViewManager::m_uiView)
        .Field("m_debugView", &ViewManager::m_debugView)
        .Field("m_debugCanvas", &ViewManager::m_debugCanvas)
        .Field("KeepPanoramic", &ViewManager::KeepPanoramic);
}

void ViewManager::Init() {
    m_panoramicView.Init(*this, false);
    for (View* view : {&m_puzzleView, &m_puzzleSubView, &m_cinemaView, &m_uiView}) {
        view->Init(*this, true);
    }
    // Must follow the Init calls, because SetAlpha reports back through the manager that Init
    // stores.
    m_puzzleView.SetAlpha(0);
    m_puzzleSubView.SetAlpha(0);
    m_viewCamera->SetEnabled(true);
    m_viewCanvas->SetEnabled(true);
    // Built last, since its constructor registers for updates and its transitions use the views.
    m_transition.emplace(*this);
}

void ViewManager::ResetViews() {
    for (View* view : {&m_panoramicView, &m_puzzleView, &m_puzzleSubView, &m_cinemaView}) {
        // A fade still running would write its own alpha over the reset. The room is set to 0
        // first, but the refreshes from the later views bring it back to 1, as puzzle and cinema
        // are then no longer opaque, so it ends up shown.
        Tweens::KillAll(*view->RenderTarget());
        view->SetAlpha(0);
    }
    m_uiView.SetAlpha(1);
}

void ViewManager::OnResolutionChanged(float width, float height) {
    for (View* view : {&m_panoramicView, &m_puzzleView, &m_puzzleSubView, &m_cinemaView, &m_uiView}) {
        view->ResetCameras(width, height);
    }
}

void ViewManager::RefreshPanoramicView() {
    // A puzzle at alpha 0.9 still lets the room through, so the room is dropped only at exactly 1.
    // KeepPanoramic overrides this, and the puzzle sub view has no say.
    const bool isShown = KeepPanoramic || !(m_puzzleView.Opaque() || m_cinemaView.Opaque());
    m_panoramicView.SetAlpha(isShown ? 1 : 0);
    InputManager::I()->SetClickState(isShown ? InputFXState::Panoramic : InputFXState::Default);
}

View* ViewManager::LayerToView(ViewLayer layer) {
    switch (layer) {
        case ViewLayer::UI:
            return &m_uiView;
        case ViewLayer::Cinema:
            return &m_cinemaView;
        case ViewLayer::Puzzle:
            return &m_puzzleView;
        case ViewLayer::Panoramic:
            return &m_panoramicView;
    }
    // Reached by a value that is not a single layer, such as Cinema and Puzzle combined to 6. The
    // callers below use the result unchecked, so they need exactly one layer.
    return nullptr;
}

Tween ViewManager::FadeInDualBlur(ViewLayer layer, float duration) {
    DualBlur* blur = LayerToView(layer)->GetPostEffectController<DualBlur>();
    // A layer without a DualBlur gives an empty tween.
    return blur ? blur->FadeIn(duration) : Tween();
}

Tween ViewManager::FadeOutDualBlur(ViewLayer layer, float duration) {
    DualBlur* blur = LayerToView(layer)->GetPostEffectController<DualBlur>();
    return blur ? blur->FadeOut(duration) : Tween();
}

bool ViewManager::IsDualBlur(ViewLayer layer) {
    const DualBlur* blur = LayerToView(layer)->GetPostEffectController<DualBlur>();
    return blur && blur->isBlur();
}

Tween ViewManager::SwitchIris(ViewLayer layer, bool isOn) {
    LayerToView(layer)->SetPostEffectActive<IrisBlur>(isOn);
    // The iris has already switched; the tween just gives the caller a short wait to chain on,
    // counted in unscaled time.
    return Tweens::Wait(IRIS_WAIT).SetUnscaled();
}

void ViewManager::SetOverallPostEffect(const PanoramicPostEffectSetting* setting) {
    Bloom& bloom = *m_viewCamera->GetComponent<Bloom>();
    // A null setting switches the bloom off and leaves its last settings in place. The camera must
    // carry a Bloom in either case.
    bloom.SetEnabled(setting != nullptr);
    if (setting) {
        bloom.Settings = setting->BloomSettings;
    }
}

}  // namespace Marlo
