#pragma once

#include "painting/kit/LineConfig.h"
#include "painting/kit/TuschWerk.h"
#include "services/save/PigmentColor.h"

namespace Engine {
class Image;
}  // namespace Engine

namespace Marlo::Puzzles {

class DipController;
class PaintingHand;
class PuzzlePaintBase;

/// The paint on the brush. It never runs out.
class InkController : public Component {
public:
    Ref<TuschWerk::LineConfig> LineConfig;
    Event<Color> OnColorChanged;

    /// The arm and the dip may be none.
    void Init(PuzzlePaintBase& puzzle, PaintingHand* hand, DipController* dip);
    /// A pigment of the palette also becomes the player's current one.
    void FillInkWith(Color color, PigmentColor pigment);
    void SetColor(Color color);
    /// Hands the colour to the line and to the tips of the brushes.
    void SyncColor();
    /// Painting uses no ink up.
    void ConsumeInk(float /*distance*/) {}
    void CheckInkZero();

    Color CurrentColor() const { return m_currentColor.WithAlpha(m_currentColor.a * m_ink); }
    PigmentColor CurrentPigment() const { return m_currentPigmentColor; }
    float Ink() const { return m_ink; }
    void SetInk(float ink) { m_ink = Clamp01(ink); }
    void InkSet(float distance) { m_inkDistance = distance; }

    static void Reflect(TypeBuilder<InkController>& type);

private:
    Color m_currentColor = Color::Clear();
    PigmentColor m_currentPigmentColor = PigmentColor::White;
    Ref<Image> m_paintingBrushNib;
    Ref<Image> m_dipBrushNib;
    Ref<PuzzlePaintBase> m_paintController;
    float m_ink = 0;
    float m_inkDistance = 800;
    ContentEvent<> m_onInkChecked;
};

}  // namespace Marlo::Puzzles
