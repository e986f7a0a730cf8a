#pragma once

#include <optional>
#include <vector>

#include "services/tween/ParticleFade.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class CanvasGroup;
class Image;
class MeshRenderer;
class SpriteRenderer;
}  // namespace Engine

namespace Marlo::UI {

/// The particles of a chapter's group.
class MenuParticleFade : public ParticleFadeBase {};

/// What the menu shows for one chapter. It fades through its canvas group or, having none, renderer by renderer.
class MenuChapterGroup : public Component {
public:
    Action FadeCompletedEvent;

    void Init();
    /// With no parameter it acts at once. A group with nothing to fade never ends a tweened fade.
    void DoFade(bool isShow, const std::optional<TweenParam>& param, Action onCompleted = {});
    void FadeParticles(const TweenParam& param, float from, float to, Action onCompleted);
    /// Counts one renderer's fade. Of fades that overlap, only the newest calls back, when all have ended.
    void FadeCompleted();

private:
    void SetAlpha(float alpha);
    void FadeCanvas(const TweenParam& param, float from, float to, Action onCompleted);
    void FadeRenderers(const TweenParam& param, float from, float to);

    Ref<CanvasGroup> m_canvas;
    std::vector<Ref<Image>> m_images;
    std::vector<Ref<SpriteRenderer>> m_sprites;
    std::vector<Ref<MeshRenderer>> m_meshs;
    Ref<MenuParticleFade> m_particleFade;
    int m_total = 0;    ///< Fades started.
    int m_pointer = 0;  ///< Fades ended.
};

}  // namespace Marlo::UI
