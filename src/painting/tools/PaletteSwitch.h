#pragma once

#include "engine/animation/Tween.h"
#include "painting/kit/LineConfig.h"
#include "services/save/PigmentColor.h"

namespace Marlo::Puzzles {

class InkController;
class PuzzlePaintBase;

/// The palette: six pigments, each a `ChangeBrushOnClickController`, a `ChangeInkColor` and a `DipTrigger`.
class PaletteSwitch : public Component {
public:
    Ref<SceneObject> White, Green, Blue, Yellow, Red, Purple;
    Vec2 PaletteOffset{0};  ///< Makes room for the back button.
    Ref<Transform> PaletteOffsetRoot;
    Ref<Transform> PaletteHiddenPoint;

    void Init(LineConfig& config, InkController& ink, PuzzlePaintBase& puzzle) { SyncPigment(config, ink, puzzle); }
    void SyncPigment(LineConfig& config, InkController& ink, PuzzlePaintBase& puzzle);
    void SetUpPaletteInk(SceneObject& pigment, LineConfig& config, InkController& ink, PuzzlePaintBase& puzzle);
    void SetSwitch(const ColorSwitch& shown, bool isOffset);
    void SetColor(PigmentType type);
    void SetColor(PigmentColor pigment, PigmentType type);

    /// Each first completes the motion that is running.
    Tween Show(float duration);
    Tween Hide(float duration);

    static void Reflect(TypeBuilder<PaletteSwitch>& type);

private:
    /// Notes the authored places. A puzzle may move the palette before it has ever been active.
    void RememberPlaces();
    SceneObject* ObjectOf(PigmentColor pigment) const;

    bool m_hasPlaces = false;
    Vec3 m_defaultOffset{0};
    Vec3 m_hiddenPosition{0};
    Vec3 m_showingPosition{0};
    Tween m_tween;
};

}  // namespace Marlo::Puzzles
