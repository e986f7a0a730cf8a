/*
 * Implements the effects that a View finds beside its image and drives through Init, On and Off.
 * The blurs work by swapping the graphic's material and writing shader values into shared
 * materials, the tint changes the graphic's colour, and the bloom effect acts on the view's camera
 * instead. Fades return tweens that feed SetSize, with the material put on before the blur grows
 * and taken off once it is back at 0.
 */
#include "services/views/ImageEffects.h"

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Bloom.h"
#include "engine/render/BloomSettings.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/system/Screen.h"
#include "services/views/View.h"

namespace Marlo {

namespace {

constexpr Vec4 GOLDEN_ROTATION{-0.7373688f, 0.6754904f, -0.6754904f, -0.7373688f};
constexpr float IRIS_AREA_SCALE = 0.1f;

struct SharedMaterials {
    std::shared_ptr<Material> Dual = Material::Create(DualBlur::DUAL_BLUR);
    std::shared_ptr<Material> Bokeh = Material::Create(BokehBlur::BOKEH_BLUR);
    std::shared_ptr<Material> Iris = Material::Create(IrisBlur::IRIS_BLUR);

    SharedMaterials() {
        Bokeh->SetVector("_GoldenRot", GOLDEN_ROTATION);
        // Holds the size of a pixel as a fraction of the screen, 1/1920 by 1/1080 at 1920x1080. It
        // is worked out once, when this object is built.
        Bokeh->SetVector("_Params", {BokehBlur::SAMPLES, 0, 1.f / Screen::Size()});
    }
};

SharedMaterials& Materials() { return Runtime::Service<SharedMaterials>(); }

}  // namespace

REGISTER_TYPE(ImageEffectBase, Component);

void ImageEffectBase::OnCreate() { m_uiGraphic = GetComponent<Graphic>(); }

REGISTER_TYPE(DualBlur, ImageEffectBase);

void DualBlur::On() { m_uiGraphic->SetMaterial(Materials().Dual); }

void DualBlur::Off() { m_uiGraphic->SetMaterial(nullptr); }

// Relies on a null material reading back as the default one. Another material counts too, such as
// that of a BokehBlur on the same graphic.
bool DualBlur::isBlur() const { return m_uiGraphic->GetMaterial() != Material::Default(); }

void DualBlur::SetSize(float size) {
    // The component remembers the size as the start of its next fade, while the material carries
    // it to the other layers that show it.
    m_size = size;
    Materials().Dual->SetFloat("_Offset", size);
}

Tween DualBlur::FadeIn(float duration) {
    // A fade-out still running would call Off at its end and strip the material, so it is finished
    // before On.
    m_playing.Complete();
    On();
    // The strength grows with the number of pixels: 1920x1080 gives 2073600 * 3.2e-6, about 6.64.
    const float target = static_cast<float>(Screen::Width() * Screen::Height()) * BLUR_MULTIPIER;
    return m_playing = Tweens::Value(m_size, target, duration, {this, &DualBlur::SetSize});
}

Tween DualBlur::FadeOut(float duration) {
    m_playing.Complete();
    return m_playing =
               Tweens::Value(m_size, 0, duration, {this, &DualBlur::SetSize}).OnComplete({this, &DualBlur::Off});
}

REGISTER_TYPE(BokehBlur, ImageEffectBase);

void BokehBlur::On() { m_uiGraphic->SetMaterial(Materials().Bokeh); }

void BokehBlur::Off() { m_uiGraphic->SetMaterial(nullptr); }

void BokehBlur::SetSize(float size) {
    m_size = size;
    Materials().Bokeh->SetFloat("_Radius", size);
}

Tween BokehBlur::FadeIn(float duration) {
    // On is tied to the start of the tween, so the graphic keeps its material until the tween
    // begins.
    return Tweens::Value(m_size, BLUR, duration, {this, &BokehBlur::SetSize}).OnStart({this, &BokehBlur::On});
}

Tween BokehBlur::FadeOut(float duration) {
    return Tweens::Value(m_size, 0, duration, {this, &BokehBlur::SetSize}).OnComplete({this, &BokehBlur::Off});
}

REGISTER_TYPE(IrisBlur, ImageEffectBase);

void IrisBlur::Reflect(TypeBuilder<IrisBlur>& type) {
    type.Field("BlurRadius", &IrisBlur::BlurRadius)
        .Field("Iteration", &IrisBlur::Iteration)
        .Field("centerOffsetX", &IrisBlur::centerOffsetX)
        .Field("centerOffsetY", &IrisBlur::centerOffsetY)
        .Field("AreaSize", &IrisBlur::AreaSize);
}

void IrisBlur::On() {
    // The shared material is filled anew here, so the last IrisBlur switched on sets the values,
    // and a changed field shows at the next On. An AreaSize of 8 is passed as 0.8.
    const std::shared_ptr<Material>& material = Materials().Iris;
    material->SetVector("_GoldenRot", GOLDEN_ROTATION);
    material->SetVector("_Gradient", {centerOffsetX, centerOffsetY, AreaSize * IRIS_AREA_SCALE, 0});
    material->SetVector("_Params", {Iteration, BlurRadius, 1.f / Screen::Size()});
    m_uiGraphic->SetMaterial(material);
}

void IrisBlur::Off() { m_uiGraphic->SetMaterial(nullptr); }

REGISTER_TYPE(TintColor, ImageEffectBase);

void TintColor::Reflect(TypeBuilder<TintColor>& type) { type.Field("Color", &TintColor::Color); }

// The colour's own alpha is ignored in favour of the graphic's, so a tint doesn't disturb a fade
// of the layer.
void TintColor::SetColorRGB(Engine::Color color) { m_uiGraphic->SetColor(color.WithAlpha(m_uiGraphic->Alpha())); }

REGISTER_TYPE(BloomPostEffect, ImageEffectBase);

void BloomPostEffect::Init(View& view) {
    ImageEffectBase::Init(view);
    // The other methods dereference this, so Init must run before them and the view's camera must
    // carry a Bloom.
    m_bloomPostEffectHandler = view.Camera()->GetComponent<Bloom>();
}

void BloomPostEffect::On() { m_bloomPostEffectHandler->SetEnabled(true); }

void BloomPostEffect::Off() { m_bloomPostEffectHandler->SetEnabled(false); }

void BloomPostEffect::SetBloomSetting(std::shared_ptr<BloomSettings> settings) {
    m_bloomPostEffectHandler->Settings = std::move(settings);
}

}  // namespace Marlo
