// The tweens of what is drawn: alpha, colour, materials and the camera's lens.

#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Graphic.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/SpriteRenderer.h"

namespace Engine::Tweens {
namespace {

template <class Tinted>
Tween FadeColor(Tinted& target, float end, float duration) {
    // Goes through SetAlpha and not SetColor, so the getter's colour is never written back as a
    // whole.
    return To(
        target, [&target] { return target.GetColor().a; }, [&target](float alpha) { target.SetAlpha(alpha); }, end,
        duration);
}

template <class Tinted>
Tween TintColor(Tinted& target, Color end, float duration) {
    // The end colour's alpha is tweened too, so a Fade on the same target competes with this, and
    // whichever is stepped later in the frame shows.
    return To(
        target, [&target] { return target.GetColor(); }, [&target](Color color) { target.SetColor(color); }, end,
        duration);
}

}  // namespace

Tween Fade(CanvasGroup& target, float end, float duration) {
    // A canvas group is read through Alpha and not through a colour, so it cannot share FadeColor.
    return To(
        target, [&target] { return target.Alpha(); }, [&target](float alpha) { target.SetAlpha(alpha); }, end,
        duration);
}

Tween Fade(Graphic& target, float end, float duration) { return FadeColor(target, end, duration); }

Tween Fade(SpriteRenderer& target, float end, float duration) { return FadeColor(target, end, duration); }

Tween Fade(Material& target, float end, float duration, std::string property) {
    // The property name is captured by copy, because the parameter is gone long before the tween
    // first calls the getter.
    const auto get = [&target, property] { return target.GetColor(property).a; };
    const auto set = [&target, property](float alpha) {
        // Takes the material's present colour at every step and swaps in the alpha. A colour kept
        // from the start would undo changes made to red, green or blue during the fade.
        target.SetColor(property, target.GetColor(property).WithAlpha(alpha));
    };
    return To(target, get, set, end, duration);
}

Tween Tint(Graphic& target, Color end, float duration) { return TintColor(target, end, duration); }

Tween Tint(SpriteRenderer& target, Color end, float duration) { return TintColor(target, end, duration); }

Tween Tint(Material& target, Color end, float duration, std::string property) {
    const auto get = [&target, property] { return target.GetColor(property); };
    const auto set = [&target, property](Color color) { target.SetColor(property, color); };
    return To(target, get, set, end, duration);
}

Tween MaterialFloat(Material& target, std::string property, float end, float duration) {
    const auto get = [&target, property] { return target.GetFloat(property); };
    const auto set = [&target, property](float value) { target.SetFloat(property, value); };
    return To(target, get, set, end, duration);
}

Tween FieldOfView(Camera& target, float end, float duration) {
    // The field of view is a plain member, so the lambdas read and write it directly.
    const auto get = [&target] { return target.FieldOfView; };
    const auto set = [&target](float degrees) { target.FieldOfView = degrees; };
    return To(target, get, set, end, duration);
}

}  // namespace Engine::Tweens
