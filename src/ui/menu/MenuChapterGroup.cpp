/*
 * Fades everything shown for a chapter to alpha 1 or 0, at once or over time. Init chooses the
 * route: one tween on the canvas group, or one for each image, sprite and mesh found below. On the
 * second route the fades are counted in m_total as they start, each end reports to FadeCompleted,
 * and the last one fires FadeCompletedEvent. Init must run before DoFade, which relies on what it
 * found.
 */
#include "ui/menu/MenuChapterGroup.h"

#include <utility>

#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/SpriteRenderer.h"
#include "services/tween/UIHepler.h"

namespace Marlo::UI {

namespace {

// Inactive objects are included because a fade to 0 switches renderers off, and they must still be
// found.
template <class T>
std::vector<Ref<T>> AllBelow(const Component& root) {
    const std::vector<T*> found = root.GetComponentsInChildren<T>(Inactive::Include);
    return {found.begin(), found.end()};
}

}  // namespace

REGISTER_TYPE(MenuParticleFade, ParticleFadeBase);
REGISTER_TYPE(MenuChapterGroup, Component);

void MenuChapterGroup::Init() {
    m_canvas = GetComponent<CanvasGroup>();
    // With a canvas group the lists stay empty, so SetAlpha leaves the single renderers alone.
    if (!m_canvas) {
        m_images = AllBelow<Image>(*this);
        m_sprites = AllBelow<SpriteRenderer>(*this);
        m_meshs = AllBelow<MeshRenderer>(*this);
    }
    m_particleFade = GetComponentInChildren<MenuParticleFade>(Inactive::Include);
}

void MenuChapterGroup::DoFade(bool isShow, const std::optional<TweenParam>& param, Action onCompleted) {
    const float to = isShow ? 1 : 0;
    // A tweened fade starts from the opposite end, not from the current alpha: showing runs from 0
    // to 1, hiding from 1 to 0.
    const float from = 1 - to;
    const auto finish = [this, isShow, onCompleted] {
        Owner().SetActive(isShow);
        onCompleted();
    };
    if (!param) {
        SetAlpha(to);
        FadeParticles(TweenParam(0), from, to, {});
        finish();
    } else if (m_canvas) {
        FadeCanvas(*param, from, to, std::move(onCompleted));
    } else {
        if (isShow) {
            Owner().SetActive(true);
        }
        FadeCompletedEvent = {this, finish};
        FadeRenderers(*param, from, to);
    }
}

// Without particles onCompleted is never called, so a caller that waits for it must check
// m_particleFade first.
void MenuChapterGroup::FadeParticles(const TweenParam& param, float from, float to, Action onCompleted) {
    if (m_particleFade) {
        m_particleFade->TweenFade(from, to, param.Time).SetDelay(param.Delay).OnComplete(std::move(onCompleted));
    }
}

void MenuChapterGroup::FadeCompleted() {
    // With two images and particles m_total is 3, so the first two calls only count and the third
    // finishes.
    if (++m_pointer >= m_total) {
        m_total = 0;
        m_pointer = 0;
        // The counters are reset and the event is emptied before the call, so the callback can
        // start a new fade without losing its state.
        std::exchange(FadeCompletedEvent, {})();
    }
}

void MenuChapterGroup::SetAlpha(float alpha) {
    UIHepler::SetCanvasGroupAlpha(m_canvas, alpha, true);
    for (Image* image : m_images) {
        UIHepler::SetImageAlpha(image, alpha, true);
    }
    UIHepler::SetSpriteRendererAlpha(m_sprites, alpha, true);
    UIHepler::SetMeshRendererAlpha(m_meshs, alpha, true);
}

void MenuChapterGroup::FadeCanvas(const TweenParam& param, float from, float to, Action onCompleted) {
    const auto begin = [this, from] {
        // The alpha is set before the object is switched on, so that it does not show at its old
        // alpha.
        m_canvas->SetAlpha(from);
        Owner().SetActive(true);
    };
    const auto finish = [this, to, onCompleted] {
        SetAlpha(to);
        onCompleted();
    };
    Tweens::Fade(*m_canvas, to, param.Time)
        .SetDelay(param.Delay)
        .SetEase(param.Curve)
        .OnStart({this, begin})
        .OnComplete({this, finish});
    // Nothing waits for the particles here: completion follows the canvas group's tween alone.
    FadeParticles(param, from, to, {});
}

void MenuChapterGroup::FadeRenderers(const TweenParam& param, float from, float to) {
    const auto count = [&](Component& renderer, Tween fade) {
        ++m_total;
        // An earlier fade to 0 has switched this object off, so it is switched on again before it
        // fades.
        renderer.Owner().SetActive(true);
        const auto finish = [this, to, object = Ref<SceneObject>(&renderer.Owner())] {
            UIHepler::SetActive(object, to > 0);
            FadeCompleted();
        };
        fade.SetDelay(param.Delay).SetEase(param.Curve).OnComplete({this, finish});
    };
    // The tweens are given only their end alpha, so the start is set first.
    SetAlpha(from);
    for (Image* image : m_images) {
        count(*image, Tweens::Fade(*image, to, param.Time));
    }
    for (SpriteRenderer* sprite : m_sprites) {
        count(*sprite, Tweens::Fade(*sprite, to, param.Time));
    }
    for (MeshRenderer* mesh : m_meshs) {
        count(*mesh, Tweens::Fade(*mesh->OwnMaterial(), to, param.Time));
    }
    if (m_particleFade) {
        ++m_total;
        FadeParticles(param, from, to, {this, &MenuChapterGroup::FadeCompleted});
    }
}

}  // namespace Marlo::UI
