/*
 * Fades the images, sprites and particles around a picture from one alpha to another in a single
 * joined sequence. The end value also decides whether the owning object is switched on beforehand
 * or off afterwards.
 */
#include "painting/puzzles/exhibit/ExhibitWindowCrossAnim.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tween.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/render/SpriteRenderer.h"
#include "painting/puzzles/exhibit/ExhibitParticleFade.h"
#include "painting/tools/ShapedTween.h"
#include "services/tween/TweenParam.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ExhibitWindowCrossAnim, Component);

void ExhibitWindowCrossAnim::Reflect(TypeBuilder<ExhibitWindowCrossAnim>& type) {
    type.Field("WindowImages", &ExhibitWindowCrossAnim::WindowImages)
        .Field("WindowSpriteRenderers", &ExhibitWindowCrossAnim::WindowSpriteRenderers)
        .Field("ParticleFades", &ExhibitWindowCrossAnim::ParticleFades);
}

Tween ExhibitWindowCrossAnim::Fade(float start, float end, const TweenParam& window, const TweenParam& effect) {
    // The comparison is exact and is meant for the literal ends 0 and 1. A fade to 0.5 changes the
    // alphas but neither activates nor deactivates the owner.
    if (end == 1) {
        Owner().SetActive(true);
    }
    const Sequence fades = Sequence::Create();
    // Generic because images and sprites have no common type here. It captures the start, the end
    // and the sequence by reference, which holds because it is called only within this method.
    const auto join = [&](auto& picture, const TweenParam& param) {
        picture.Owner().SetActive(true);
        // Set at once, so that a picture just activated does not show its old alpha before the
        // tween begins.
        picture.SetAlpha(start);
        fades.Join(Shaped(Tweens::Fade(picture, end, param.Time), param));
    };
    for (const Ref<Image>& image : WindowImages) {
        join(*image, window);
    }
    for (const Ref<SpriteRenderer>& sprite : WindowSpriteRenderers) {
        join(*sprite, effect);
    }
    for (const Ref<ExhibitParticleFade>& particles : ParticleFades) {
        particles->Owner().SetActive(true);
        fades.Join(Shaped(particles->TweenFade(start, end, effect.Time), effect));
    }
    if (end == 0) {
        // Appended after the joined fades, so the object stays active until the slowest of them is
        // done.
        fades.AppendCallback({this, [this] { Owner().SetActive(false); }});
    }
    return fades;
}

}  // namespace Marlo::Puzzles
