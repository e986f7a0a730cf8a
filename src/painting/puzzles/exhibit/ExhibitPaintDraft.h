#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "services/Marlo.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

class ExhibitSuccessAnim;

/// A change of the music's volume. It stops where it is when the record goes.
class ExhibitMusicVolumeFade {
public:
    bool IsEnabled = true;
    float FromVolume = 1;
    float ToVolume = 1;
    float Time = 0;

    ~ExhibitMusicVolumeFade() { m_tween.Kill(); }

    void DoTransition();

    static void Reflect(TypeBuilder<ExhibitMusicVolumeFade>& type);

private:
    Tween m_tween;
};

/// One picture of the exhibit, with its cover and what happens when it is uncovered.
class ExhibitPaintDraft : public Component {
public:
    bool IsHideHand = false;          ///< During the success animation.
    Ref<Image> Before;                ///< Never shown itself: it gives the cover its pixels and its rectangle.
    Ref<Image> Scratched;             ///< What the brush uncovers.
    Ref<Image> Prerendered;           ///< The finished look.
    Ref<SceneObject> BackgroundRoot;  ///< Optional.
    Ref<ExhibitSuccessAnim> OnSuccessAnimation;
    ExhibitMusicVolumeFade OnSuccessVolumeCross;
    std::string CrossEventName;  ///< The music event of its success.

    static void Reflect(TypeBuilder<ExhibitPaintDraft>& type);
};

}  // namespace Marlo::Puzzles
