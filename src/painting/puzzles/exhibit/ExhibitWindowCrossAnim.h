#pragma once

#include <vector>

#include "engine/animation/Tween.h"
#include "services/Marlo.h"

namespace Engine {
class Image;
class SpriteRenderer;
}  // namespace Engine

namespace Marlo::Utilities {
struct TweenParam;
}  // namespace Marlo::Utilities

namespace Marlo::Puzzles {

class ExhibitParticleFade;

/// The light and the effects around one picture, which come and go together.
class ExhibitWindowCrossAnim : public Component {
public:
    std::vector<Ref<Image>> WindowImages;
    std::vector<Ref<SpriteRenderer>> WindowSpriteRenderers;
    std::vector<Ref<ExhibitParticleFade>> ParticleFades;

    /// The images follow `window`, all else `effect`. A fade to 1 activates the object first, and one to 0
    /// deactivates it at the end.
    Tween Fade(float start, float end, const TweenParam& window, const TweenParam& effect);

    static void Reflect(TypeBuilder<ExhibitWindowCrossAnim>& type);
};

}  // namespace Marlo::Puzzles
