/*
 * Connects a brush puzzle's canvas, ink, input, palette, dipping and arm, and then lets input
 * events drive them. InitPuzzle does the wiring once, skipping tools that are not assigned. From
 * then on a stroke raises the paint events, hides the palette and leads the arm, and its end
 * undoes this. Two lock flags are kept apart: one reaches the input controller, while the other is
 * only reported. When the puzzle becomes current, the authored choice of pigments gives way to the
 * player's own.
 */
#include "painting/tools/PuzzlePaintBase.h"

#include <utility>

#include "engine/animation/Ease.h"
#include "engine/canvas/RawImage.h"
#include "engine/render/Graphics.h"
#include "engine/render/Material.h"
#include "engine/render/Texture.h"
#include "painting/tools/DipController.h"
#include "painting/tools/PaletteSwitch.h"
#include "puzzles/framework/PuzzleInfo.h"
#include "puzzles/framework/PuzzleManager.h"
#include "services/audio/PraxAudioManager.h"
#include "services/capture/RenderTextureHelper.h"
#include "services/input/InputFX.h"
#include "services/input/InputManager.h"
#include "services/save/DeviceCacher.h"
#include "services/save/PigmentCacher.h"
#include "services/settings/DeviceSettings.h"
#include "services/settings/SettingManager.h"
#include "services/util/RectTransformHelper.h"

namespace Marlo::Puzzles {

namespace {

constexpr float TOOL_MOVE_TIME = 0.6f;
constexpr float HAND_DELAY = 0.4f;

}  // namespace

// Runs the set-up in a fixed order. The flag is set before any work, so a repeated call returns at
// once and no listener is added twice.
void PuzzlePaintBase::InitPuzzle() {
    if (std::exchange(m_isWired, true)) {
        return;
    }
    if (m_paintController) {
        m_paintController->Init();
    }
    if (m_inkController) {
        m_inkController->Init(*this, m_paintingHand, m_dipController);
    }
    if (m_inputController) {
        WireInput();
    }
    if (m_paletteController) {
        SetPaletteController();
        // A palette needs an ink controller beside it, because the line config is taken from there
        // without a check.
        m_paletteController->Init(*m_inkController->LineConfig, *m_inkController, *this);
    }
    if (m_paintingHand) {
        m_paintingHand->Init();
    }
    if (m_dipController) {
        // The first callback hides the arm and locks the palette, the second undoes both, and the
        // third lifts only the lock. All of them end in UpdateLock, so a dip controller needs an
        // input controller too.
        m_dipController->Init({this, [this] { SetDipping(true); }}, {this, [this] { SetDipping(false); }},
                              {this, [this] { LockPalette(false); }});
    }
    // Comes last because it fills the brush through the ink controller, which has to be
    // initialised by then.
    SetPaletteColor();
}

void PuzzlePaintBase::WireInput() {
    ScreenCameraController& input = *m_inputController;
    input.Init();
    input.OnBeginLine().Add({this, &PuzzlePaintBase::OnBrushDown});
    input.OnEndLine().Add({this, &PuzzlePaintBase::OnBrushUp});
    input.OnContinueLine().Add({this, &PuzzlePaintBase::OnBrushPainting});
    // ShowPalette and HidePalette use the palette without a check, so they are connected only when
    // there is one.
    if (m_paletteController) {
        input.OnBeginLine().Add({this, &PuzzlePaintBase::HidePalette});
        input.OnEndLine().Add({this, &PuzzlePaintBase::ShowPalette});
    }
    if (m_paintingHand) {
        // The arm listens to the events that carry a position, at the start of a line and along
        // it, and goes back to rest when the line ends.
        input.OnBeginLinePos().Add({m_paintingHand, &PaintingHand::FollowPointer});
        input.OnContinueLinePos().Add({m_paintingHand, &PaintingHand::FollowPointer});
        input.OnEndLine().Add({m_paintingHand, &PaintingHand::ResetHand});
    }
}

void PuzzlePaintBase::SetDipping(bool isDipping) {
    if (m_paintingHand) {
        m_paintingHand->SetRender(!isDipping);
    }
    LockPalette(isDipping);
}

void PuzzlePaintBase::LockInput(bool isLocked) {
    m_inputLock = isLocked;
    UpdateLock();
}

void PuzzlePaintBase::LockPalette(bool isLocked) {
    m_paletteLock = isLocked;
    UpdateLock();
}

// Passes on the input lock alone. With only the palette locked, strokes and the back button still
// work, though isLock reports true. The input controller must be assigned.
void PuzzlePaintBase::UpdateLock() {
    m_inputController->LockPaint = m_inputLock;
    m_isBackBtnEnabled = !m_inputLock;
}

void PuzzlePaintBase::OnBrushDown() {
    m_onPaintStart.Invoke();
    InputManager::I()->SetClickState(InputFXState::Painting);
}

void PuzzlePaintBase::OnBrushUp() {
    m_onPaintEnd.Invoke();
    InputManager::I()->SetClickState(InputFXState::Default);
}

void PuzzlePaintBase::TriggerDip(const Transform& point) {
    if (m_dipController) {
        m_dipController->TriggerDip(point);
    }
    PlayOneShot(m_paletteSound);
}

void PuzzlePaintBase::CurrentPuzzle() {
    m_onPuzzleStart.Invoke();
    // Has to precede SetPaletteController, which reads this field to decide which pigments are
    // active.
    m_paletteColor = PigmentCacher::ToColorSwitch();
    if (m_paletteController) {
        SetPaletteController();
        m_paletteController->SyncPigment(*m_inkController->LineConfig, *m_inkController, *this);
    }
}

void PuzzlePaintBase::OnCompleted() {
    // Listeners hear of the end before the exit begins.
    m_onPuzzleEnd.Invoke();
    OnExit();
}

void PuzzlePaintBase::ShowPalette() { m_paletteController->Show(TOOL_MOVE_TIME); }

void PuzzlePaintBase::HidePalette() { m_paletteController->Hide(TOOL_MOVE_TIME); }

// The two moves overlap: the palette runs from 0 to 0.6 seconds, the arm from 0.4 to 1.0. A caller
// that waits for the returned tween therefore resumes while the arm is still moving.
Tween PuzzlePaintBase::ShowHandAndPalette() {
    const Tween palette = m_paletteController->Show(TOOL_MOVE_TIME).SetEase(Ease::OutSine);
    m_paintingHand->Show(TOOL_MOVE_TIME).SetEase(Ease::OutSine).SetDelay(HAND_DELAY);
    return palette;
}

Tween PuzzlePaintBase::HideHandAndPalette() {
    m_paletteController->Hide(TOOL_MOVE_TIME).SetEase(Ease::OutSine);
    // The arm starts 0.4 seconds late and ends at 1.0, after the palette's 0.6, so waiting for
    // this tween covers both.
    return m_paintingHand->Hide(TOOL_MOVE_TIME).SetEase(Ease::OutSine).SetDelay(HAND_DELAY);
}

// Completes the zero-length tweens by hand, so that the hiding is finished here and not left to a
// later animation step.
void PuzzlePaintBase::HideHandAndPaletteAtOnce() {
    m_paletteController->Hide(0).Complete();
    m_paintingHand->Hide(0).Complete();
}

// Without a palette this does nothing at all, so the ink is not filled either.
void PuzzlePaintBase::SetPaletteColor() {
    if (m_paletteController) {
        m_paletteController->SetColor(m_pigmentType);
        UpdateCurrentInk();
    }
}

void PuzzlePaintBase::SetPaletteController() {
    // The puzzle's info is looked up only in the Current state. The palette is shifted when that
    // state and a back button come together, and otherwise keeps its authored place.
    const bool isOffset = m_enterState == PuzzleState::Current && PuzzleManager::I()->GetInfo(Key)->IsShowBackBtn;
    m_paletteController->SetSwitch(m_paletteColor, isOffset);
}

void PuzzlePaintBase::UpdateCurrentInk() {
    const PigmentColor pigment =
        m_defaultColor == PigmentColor::Unknown ? PigmentCacher::CurrentColor() : m_defaultColor;
    m_inkController->FillInkWith(PigmentCacher::GetDrawColor(pigment, m_pigmentType), pigment);
}

// Input and arm get the same offset, so that the brush tip stays with the line being drawn. Both
// must be assigned.
void PuzzlePaintBase::ApplyInputOffset() {
    const Vec2 offset = SettingManager::I().DeviceSetting().InputOffset;
    m_inputController->SetInputOffset(offset);
    m_paintingHand->SetArmOffset(offset);
}

RawImage& PuzzlePaintBase::CreateBackgroundImage(const Texture& texture) {
    RawImage& relative = *m_paintController->PaintingRelatedImage();
    SceneObject& object = SceneObject::Create("Background RT", relative.Owner().Parent());
    object.SetLayer(relative.Owner().Layer());
    // The new object already has the same parent, so the copied layout values put it exactly over
    // the old image.
    RectTransformHelper::CopyValue(relative.GetTransform(), object.GetTransform());
    const auto copy = RenderTextureHelper::CreateRT(texture);
    // The picture is copied into a texture of its own, so later drawing into the source does not
    // show here.
    Graphics::Blit(texture, *copy);
    auto& image = object.AddComponent<RawImage>();
    image.SetTexture(copy);
    // Only the image component is switched off; its object stays active. A further call would add
    // another background object.
    relative.SetEnabled(false);
    return image;
}

// One material is kept in a runtime service and handed to all callers, so a change to its
// properties shows wherever it is used.
const std::shared_ptr<Material>& PuzzlePaintBase::BackLayerMaterial() {
    struct Shared {
        std::shared_ptr<Material> BackLayer = Material::Create(UI_CUTOFF_SHADER);
    };
    return Runtime::Service<Shared>().BackLayer;
}

void PuzzlePaintBase::SetBackLayerMaterial() { BackLayerImage().SetMaterial(BackLayerMaterial()); }

Path PuzzlePaintBase::SaveDirectory() {
    const Path folder = DeviceCacher::ExternalSavefileDirectory();
    std::error_code ignored;
    // This overload reports failure through its argument instead of throwing, and a folder that
    // already exists is no error.
    std::filesystem::create_directories(folder, ignored);
    return folder;
}

void PuzzlePaintBase::PlayOneShot(const std::string& sound) { PraxAudioManager::I()->PlaySoundOneShotMono(sound); }

REGISTER_TYPE(PuzzlePaintBase, PuzzleBase);

void PuzzlePaintBase::Reflect(TypeBuilder<PuzzlePaintBase>& type) {
    type.Field("m_onPaintStart", &PuzzlePaintBase::m_onPaintStart)
        .Field("m_onPaintEnd", &PuzzlePaintBase::m_onPaintEnd)
        .Field("m_onPuzzleStart", &PuzzlePaintBase::m_onPuzzleStart)
        .Field("m_onPuzzleEnd", &PuzzlePaintBase::m_onPuzzleEnd)
        .Field("m_paletteColor", &PuzzlePaintBase::m_paletteColor)
        .Field("m_defaultColor", &PuzzlePaintBase::m_defaultColor)
        .Field("m_pigmentType", &PuzzlePaintBase::m_pigmentType)
        .Field("m_paintController", &PuzzlePaintBase::m_paintController)
        .Field("m_inkController", &PuzzlePaintBase::m_inkController)
        .Field("m_inputController", &PuzzlePaintBase::m_inputController)
        .Field("m_dipController", &PuzzlePaintBase::m_dipController)
        .Field("m_paletteController", &PuzzlePaintBase::m_paletteController)
        .Field("m_paintingHand", &PuzzlePaintBase::m_paintingHand)
        .Field("m_paletteSound", &PuzzlePaintBase::m_paletteSound)
        .Field("m_inputLock", &PuzzlePaintBase::m_inputLock)
        .Operation("InitPuzzle", &PuzzlePaintBase::InitPuzzle)
        .Operation("LockInput", &PuzzlePaintBase::LockInput)
        .Operation("LockPalette", &PuzzlePaintBase::LockPalette)
        .Operation("UpdateLock", &PuzzlePaintBase::UpdateLock)
        .Operation("ShowPalette", &PuzzlePaintBase::ShowPalette)
        .Operation("HidePalette", &PuzzlePaintBase::HidePalette)
        .Operation("ShowHandAndPalette", &PuzzlePaintBase::ShowHandAndPalette)
        .Operation("HideHandAndPalette", &PuzzlePaintBase::HideHandAndPalette)
        .Operation("SetPaletteColor", &PuzzlePaintBase::SetPaletteColor)
        .Operation("UpdateCurrentInk", &PuzzlePaintBase::UpdateCurrentInk);
}

}  // namespace Marlo::Puzzles
