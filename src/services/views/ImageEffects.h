#pragma once

#include <memory>

#include "engine/animation/Tween.h"
#include "engine/input/physics/Volume.h"
#include "services/Marlo.h"

namespace Engine {
class Bloom;
class BloomSettings;
class Camera;
class Graphic;
}  // namespace Engine

namespace Marlo {

class View;

/// An effect on the layer whose image is on the same object.
class ImageEffectBase : public Component {
public:
    virtual void Init(View& view) { m_view = &view; }
    virtual void On() = 0;
    virtual void Off() = 0;

protected:
    void OnCreate() override;

    View* m_view = nullptr;
    Ref<Graphic> m_uiGraphic;
};

// Each kind of blur has one material for the whole run, so its strength is the same on every layer.

/// An even blur, equally soft at every resolution. A fade first completes the one before it.
class DualBlur : public ImageEffectBase {
public:
    static constexpr const char* DUAL_BLUR = "Custom/UI/DualBlur";
    static constexpr float BLUR_MULTIPIER = 3.2e-6f;

    void On() override;
    void Off() override;
    bool isBlur() const;
    void SetSize(float size);
    Tween FadeIn(float duration);
    Tween FadeOut(float duration);

private:
    float m_size = 0;
    Tween m_playing;
};

/// The blur of a lens out of focus.
class BokehBlur : public ImageEffectBase {
public:
    static constexpr const char* BOKEH_BLUR = "Custom/UI/BokehBlur";
    static constexpr float BLUR = 5;
    static constexpr float SAMPLES = 8;

    void On() override;
    void Off() override;
    void SetSize(float size);
    Tween FadeIn(float duration);
    Tween FadeOut(float duration);

private:
    float m_size = 0;
};

/// A blur that leaves an area around a centre sharp.
class IrisBlur : public ImageEffectBase {
public:
    static constexpr const char* IRIS_BLUR = "Custom/UI/UIIrisBlur";

    float BlurRadius = 1;
    int Iteration = 16;
    float centerOffsetX = 0;
    float centerOffsetY = 0;
    float AreaSize = 8;

    void On() override;
    void Off() override;

    static void Reflect(TypeBuilder<IrisBlur>& type);
};

/// Colours the layer, and leaves its alpha alone.
class TintColor : public ImageEffectBase {
public:
    Engine::Color Color = Engine::Color::White();

    void On() override { SetColorRGB(Color); }
    void Off() override { SetColorRGB(Engine::Color::White()); }
    void SetColorRGB(Engine::Color color);

    static void Reflect(TypeBuilder<TintColor>& type);
};

/// Switches the bloom of the layer's camera.
class BloomPostEffect : public ImageEffectBase {
public:
    void Init(View& view) override;
    void On() override;
    void Off() override;
    Bloom* BloomPostEffectHandler() const { return m_bloomPostEffectHandler; }
    void SetBloomSetting(std::shared_ptr<BloomSettings> settings);

private:
    Ref<Bloom> m_bloomPostEffectHandler;
};

/// The effect components of a camera, by class.
struct PostProcess {
    Ref<Camera> Layer;
    Ref<SceneObject> Volume;  ///< Holds the effects.

    template <class T>
    bool IsPostActive() const {
        return Volume->GetComponent<T>()->IsEnabled();
    }
    template <class T>
    void SetPostActive(bool isActive) const {
        Volume->GetComponent<T>()->SetEnabled(isActive);
    }
};

}  // namespace Marlo
