/*
 * Ties a layer's camera, its render texture and the image that shows it together. Init creates the
 * texture and hands the view to the effects beside the image, after which alpha is the one
 * control: SetAlpha switches image and camera with it and reports to the ViewManager.
 */
#include "services/views/View.h"

#include <utility>

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/render/Bloom.h"
#include "engine/render/RenderTexture.h"
#include "engine/system/Screen.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/views/ViewManager.h"
namespace Marlo {

REGISTER_TYPE(ViewCamera, Component);

void ViewCamera::Reflect(TypeBuilder<ViewCamera>& type) { type.Field("Camera", &ViewCamera::Camera); }

void View::Reflect(TypeBuilder<View>& type) {
    type.Field("m_viewCamera", &View::m_viewCamera).Field("m_renderTarget", &View::m_renderTarget);
}

void View::Init(ViewManager& viewManager, bool needRefreshCanvas) {
    if (std::exchange(_initD, true)) {
        return;
    }
    m_viewManager = &viewManager;
    m_toRefreshCanvas = needRefreshCanvas;
    // Comes before the effects are initialised, so they meet a camera that already has its
    // texture.
    ResetCameras(Screen::Size().x, Screen::Size().y);
    Camera()->SetEnabled(!Transparent());
    if (Bloom* bloom = Camera()->GetComponent<Bloom>()) {
        bloom->SetShownBy(m_renderTarget.Get());
    }
    for (ImageEffectBase* effect : m_renderTarget->Owner().GetComponents<ImageEffectBase>()) {
        m_imageEffects.emplace_back(effect);
        effect->Init(*this);
    }
}

void View::ResetCameras(float width, float height) {
    const auto texture = RenderTextureHelper::CreateRT(std::lround(width), std::lround(height));
    // Camera and image must get the same texture, or the image would go on showing the old one.
    Camera()->TargetTexture = texture;
    m_renderTarget->SetTexture(texture);
}

void View::SetAlpha(float a) {
    m_renderTarget->SetAlpha(a);
    m_renderTarget->SetEnabled(a != 0);
    Camera()->SetEnabled(a != 0);
    if (a == 0 && Camera()->TargetTexture) {
        // Nothing shows it until its camera draws it afresh, so the device need not keep its pixels meanwhile.
        Camera()->TargetTexture->Release();
    }
    // Comes last, since the manager reads the new alpha. The panoramic view is initialised with
    // false here; otherwise the refresh, which sets that view's alpha, would call itself without
    // end.
    if (m_toRefreshCanvas) {
        m_viewManager->RefreshPanoramicView();
    }
}

Tween View::DoFade(float endValue, float duration) {
    // The tween belongs to the image, which is how ViewManager::ResetViews finds and kills it.
    return Tweens::To(
        *m_renderTarget, [this] { return m_renderTarget->Alpha(); }, [this](float a) { SetAlpha(a); }, endValue,
        duration);
}

}  // namespace Marlo
