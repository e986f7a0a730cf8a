#pragma once

#include "puzzles/framework/PanoramicPuzzleBase.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class BoxCollider2D;
}

namespace Marlo::Puzzles {

class PuzzleLetterEnvelope;

/// Opening the post, one envelope after another, over the room.
class PuzzleLetterReceiving : public PanoramicPuzzleBase {
public:
    /// Each showing starts with all the envelopes shut.
    void InitView() override;
    /// The tap.
    void TriggerNextStep();

    static void Reflect(TypeBuilder<PuzzleLetterReceiving>& type);

protected:
    void OnCreate() override;
    void CurrentPuzzle() override;

private:
    void OnTrigger(bool show);
    void OnEnd();

    Ref<BoxCollider2D> m_trigger;  ///< The tap area; its object is active while a tap is awaited.
    std::vector<Ref<PuzzleLetterEnvelope>> m_envelopes;
    TweenParamNoDelay m_paramFlip;
    TweenParamNoDelay m_paramFade;
    std::string m_openSound;
    std::string m_takeoutSound;
    std::size_t m_pointer = 0;  ///< The envelope in play.
};

}  // namespace Marlo::Puzzles
