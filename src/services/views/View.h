#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Camera.h"
#include "services/Marlo.h"
#include "services/views/ImageEffects.h"

namespace Marlo {

class ViewManager;

enum class ViewLayer { UI = 1, Cinema = 2, Puzzle = 4, Panoramic = 8 };
REFLECT_ENUM(ViewLayer, UI, Cinema, Puzzle, Panoramic)

/// Marks the camera of one layer.
class ViewCamera : public Component {
public:
    Ref<Engine::Camera> Camera;

    static void Reflect(TypeBuilder<ViewCamera>& type);
};

/// One layer of the screen: a camera that draws into a texture, and the image that shows it. At alpha 0 it costs
/// nothing. Every render texture can be masked, and all have one format. The image finishes the camera's bloom as it
/// draws it, so nothing else may read the texture.
class View {
public:
    /// Only the first call counts. With `needRefreshCanvas`, its alpha decides whether the room is drawn.
    void Init(ViewManager& viewManager, bool needRefreshCanvas);
    /// Replaces the texture.
    void ResetCameras(float width, float height);

    Engine::Camera* Camera() const { return m_viewCamera ? m_viewCamera->Camera.Get() : nullptr; }
    RawImage* RenderTarget() const { return m_renderTarget; }

    bool Opaque() const { return m_renderTarget->Alpha() == 1; }
    bool Transparent() const { return m_renderTarget->Alpha() == 0; }
    void SetAlpha(float a);
    Tween DoFade(float endValue, float duration);

    // An effect counts here only if its class is exactly `T`.
    template <class T>
    T* GetPostEffectController() const {
        const std::vector<T*> effects = EffectsOf<T>();
        return effects.empty() ? nullptr : effects.front();
    }
    template <class T>
    void SetPostEffectActive(bool isActive) const {
        SetPostEffectValue<T>([isActive](T& effect) { isActive ? effect.On() : effect.Off(); });
    }
    template <class T, class Setter>
    void SetPostEffectValue(Setter setter) const {
        for (T* effect : EffectsOf<T>()) {
            setter(*effect);
        }
    }

    static void Reflect(TypeBuilder<View>& type);

private:
    template <class T>
    std::vector<T*> EffectsOf() const {
        std::vector<T*> found;
        for (ImageEffectBase* effect : m_imageEffects) {
            if (effect && typeid(*effect) == typeid(T)) {
                found.push_back(static_cast<T*>(effect));
            }
        }
        return found;
    }

    Ref<ViewCamera> m_viewCamera;
    Ref<RawImage> m_renderTarget;
    Ref<ViewManager> m_viewManager;
    bool m_toRefreshCanvas = false;
    std::vector<Ref<ImageEffectBase>> m_imageEffects;
    bool _initD = false;
};

}  // namespace Marlo
