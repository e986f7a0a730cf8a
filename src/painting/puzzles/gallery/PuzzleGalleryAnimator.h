#pragma once

#include <string>

#include "engine/animation/Tween.h"
#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// The seconds that each fade of a crowd takes.
struct PuzzleGalleryParam {
    float BeforeFadeIn = 1;
    float BeforeFadeOut = 1;
    float AfterFadeIn = 1;
    float AfterFadeOut = 1;
    float UmberFadeIn = 1;
    float UmberFadeOut = 1;

    static void Reflect(TypeBuilder<PuzzleGalleryParam>& type);
};

/// One crowd of visitors, as three groups of sprites: standing, walking away, and a glow that goes with both.
class PuzzleGalleryAnimator : public Component {
public:
    Event<> FinishEvent;  ///< The crowd has left.

    /// Hides every sprite.
    void Init(const PuzzleGalleryParam& param);
    void FadeIn();
    void FadeOut();
    /// True while it fades in, and for good once it leaves.
    bool IsTweening() const { return m_isTweening; }

    static void Reflect(TypeBuilder<PuzzleGalleryAnimator>& type);

private:
    static constexpr float FADE_IN = 1;
    static constexpr float FADE_OUT = 0;

    /// Always activates the root's children, which `Init` has switched off one by one.
    static void SetActive(SceneObject& root, bool show);
    static void SetGroupAlpha(SceneObject& root, float alpha, bool isCheckActive);
    static Tween DoFadeGroup(SceneObject& root, float endAlpha, float duration);

    Ref<SceneObject> m_umber;
    Ref<SceneObject> m_before;
    Ref<SceneObject> m_after;
    std::string m_walkSound;
    PuzzleGalleryParam m_param;
    bool m_isTweening = false;
};

}  // namespace Marlo::Puzzles
