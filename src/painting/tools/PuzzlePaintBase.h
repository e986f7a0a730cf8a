#pragma once

#include <memory>
#include <string>

#include "engine/animation/Tween.h"
#include "painting/kit/CanvasController.h"
#include "painting/kit/PaintAreas.h"
#include "painting/kit/ScreenCameraController.h"
#include "painting/tools/InkController.h"
#include "painting/tools/PaintingHand.h"
#include "puzzles/framework/PuzzleBase.h"
#include "services/save/PigmentColor.h"

namespace Engine {
class Material;
}  // namespace Engine

namespace Marlo::Puzzles {

class DipController;
class PaletteSwitch;

/// A puzzle that is played with a brush. It wires the canvas, the input and the tools together when its kind calls
/// `InitPuzzle`, and passes strokes on as brush-down, painting and brush-up.
class PuzzlePaintBase : public PuzzleBase, public IPaintArea {
public:
    static constexpr const char* UI_CUTOFF_SHADER = "Hidden/MainPaintCanvas";
    static constexpr double Eplision = 1e-05;

    /// A second call wires nothing twice.
    virtual void InitPuzzle();

    /// Stops strokes, and the back button with them.
    virtual void LockInput(bool isLocked);
    /// Stops nothing by itself; it only shows in `isLock`.
    void LockPalette(bool isLocked);
    void UpdateLock();
    bool isLock() const { return m_inputLock || m_paletteLock; }

    virtual void OnBrushDown();
    virtual void OnBrushUp();
    virtual void OnBrushPainting() {}
    void TriggerDip(const Transform& point);

    void ShowPalette();
    void HidePalette();
    /// Gives the palette's tween; the arm follows a little later.
    Tween ShowHandAndPalette();
    /// Gives the arm's tween, which ends last.
    Tween HideHandAndPalette();
    void SetPaletteColor();
    void SetPaletteController();
    /// Fills the brush with the default pigment, or else with the player's current one.
    void UpdateCurrentInk();

    /// Shows a copy of the texture in place of the canvas's painting-relative image, as its last sibling.
    RawImage& CreateBackgroundImage(const Texture& texture);
    void SetBackLayerMaterial();

    Event<>& OnPaintStart() { return m_onPaintStart; }
    Event<>& OnPaintEnd() { return m_onPaintEnd; }
    Event<float>& OnDistanceUpdate() { return m_inputController->OnDistanceUpdate(); }
    /// It exists once this returns, unless it cannot be made: then the write of a picture into it fails, and says so.
    static Path SaveDirectory();

    static void Reflect(TypeBuilder<PuzzlePaintBase>& type);

protected:
    /// Shared by all painting puzzles.
    static const std::shared_ptr<Material>& BackLayerMaterial();

    void CurrentPuzzle() override;
    void OnCompleted() override;

    RawImage& BackLayerImage() const { return m_paintController->BackLayerController->Image(); }
    void HideHandAndPaletteAtOnce();
    /// Shifts the brush away from the finger, as far as this kind of device asks for.
    void ApplyInputOffset();
    static void PlayOneShot(const std::string& sound);

    bool m_inputLock = false;
    bool m_paletteLock = false;
    ContentEvent<> m_onPaintStart;
    ContentEvent<> m_onPaintEnd;
    ContentEvent<> m_onPuzzleStart;
    ContentEvent<> m_onPuzzleEnd;
    ColorSwitch m_paletteColor;  ///< Until the puzzle is due; then it offers what the player owns.
    PigmentColor m_defaultColor = PigmentColor::Unknown;
    PigmentType m_pigmentType = PigmentType::Day;
    Ref<CanvasController> m_paintController;
    Ref<InkController> m_inkController;
    Ref<ScreenCameraController> m_inputController;
    Ref<DipController> m_dipController;
    Ref<PaletteSwitch> m_paletteController;
    Ref<PaintingHand> m_paintingHand;
    std::string m_paletteSound;

private:
    void WireInput();
    void SetDipping(bool isDipping);

    bool m_isWired = false;
};

namespace PaintingExtensions {

inline void SetAlpha(RawImage* image, float alpha) {
    if (image) {
        image->SetAlpha(alpha);
    }
}

}  // namespace PaintingExtensions

}  // namespace Marlo::Puzzles
