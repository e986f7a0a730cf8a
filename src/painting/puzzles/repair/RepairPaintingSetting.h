#pragma once

#include <string>

#include "engine/canvas/Image.h"
#include "services/save/PigmentColor.h"

namespace Engine {
class Animator;
}  // namespace Engine

namespace Marlo::Puzzles {

/// A flourish over a region when it is accepted.
class PrerenderFX : public Component {
public:
    Ref<Engine::Animator> Animator;
    std::string TriggerName;
    Ref<Image> FXImage;

    void Play(Color tint);
    void PrepareImage(Color tint);
    void TriggerAnimator();
    void ResetFX();

    static void Reflect(TypeBuilder<PrerenderFX>& type);
};

/// One region of a damaged picture.
struct RepairPaintingSetting {
    Ref<Transform> PrerenderPoint;
    PigmentColor InkingColor = PigmentColor::White;
    Ref<Image> PrerenderImage;  ///< Its finished look.
    Ref<PrerenderFX> PrerenderEffect;
    bool IsComplete = false;
    Color InkColor;

    void InitPrerenderSetting(PigmentType type);

    static void Reflect(TypeBuilder<RepairPaintingSetting>& type);
};

}  // namespace Marlo::Puzzles
