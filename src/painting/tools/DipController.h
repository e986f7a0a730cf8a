#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/Marlo.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

class PuzzlePaintBase;

/// A tap here dips the brush here.
class DipTrigger : public Component, public IPointerClickHandler {
public:
    Ref<PuzzlePaintBase> PaintController;

    void OnPointerClick(const PointerEventData&) override;
};

/// The hand that dips the brush into a pigment. Its animation reports its start and its end.
class DipController : public Component {
public:
    static constexpr const char* DIP_START = "Dip_Start";
    static constexpr const char* DIP_END = "Dip_End";
    static constexpr const char* FILL_COLOR = "FillColor";

    void Init(Action onStart, Action onEnd, Action onInterrupt);
    void TriggerDip(const Transform& point);
    void Interrupt();
    /// The first image below it.
    Image* BrushNib() const;

    static void Reflect(TypeBuilder<DipController>& type);

private:
    ContentEvent<> m_triggerDipAnimation;
    ContentEvent<> m_interruptDipAnimation;
    bool m_isPlaying = false;
    Event<> m_onDipStart;
    Event<> m_onDipEnd;
    Event<> m_onDipInterrupt;
};

}  // namespace Marlo::Puzzles
