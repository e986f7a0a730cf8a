/*
 * Keeps six pigment objects in step with the puzzle: which are offered, what colour they wear, and
 * which brush and ink they work with. Wiring and tinting loop over one list of pigments and look
 * up the scene object for each. The authored places are noted before the first change, and later
 * moves are measured from them.
 */
#include "painting/tools/PaletteSwitch.h"

#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "painting/kit/controls/ChangeBrushOnClickController.h"
#include "painting/tools/ChangeInkColor.h"
#include "painting/tools/DipController.h"
#include "painting/tools/InkController.h"
#include "painting/tools/PuzzlePaintBase.h"
#include "services/save/PigmentCacher.h"

namespace Marlo::Puzzles {

namespace {

constexpr std::array PIGMENTS{PigmentColor::White,  PigmentColor::Green, PigmentColor::Blue,
                              PigmentColor::Yellow, PigmentColor::Red,   PigmentColor::Purple};

}  // namespace

// The pigment's numeric value is the index, so the enumerators must count up in this order, from
// White at 0 to Purple at 5. A value of 6 gives null, and so does a negative one, since the cast
// makes it huge.
SceneObject* PaletteSwitch::ObjectOf(PigmentColor pigment) const {
    const std::array<SceneObject*, PIGMENTS.size()> objects{White, Green, Blue, Yellow, Red, Purple};
    const auto index = static_cast<std::size_t>(pigment);
    return index < objects.size() ? objects[index] : nullptr;
}

// The exchange sets the flag and returns the old one, so the first call alone reads the places. A
// later read would take a moved palette for the authored one.
void PaletteSwitch::RememberPlaces() {
    if (!std::exchange(m_hasPlaces, true)) {
        m_defaultOffset = PaletteOffsetRoot->LocalPosition();
        m_hiddenPosition = PaletteHiddenPoint->LocalPosition();
        m_showingPosition = GetTransform().LocalPosition();
    }
}

void PaletteSwitch::SyncPigment(LineConfig& config, InkController& ink, PuzzlePaintBase& puzzle) {
    for (const PigmentColor pigment : PIGMENTS) {
        // There is no null check here, so all six objects must be assigned.
        SetUpPaletteInk(*ObjectOf(pigment), config, ink, puzzle);
    }
}

void PaletteSwitch::SetUpPaletteInk(SceneObject& pigment, LineConfig& config, InkController& ink,
                                    PuzzlePaintBase& puzzle) {
    auto& button = *pigment.GetComponent<ChangeBrushOnClickController>();
    button.LineConfig = &config;
    button.Brush = config.Brush;
    button.Init();
    pigment.GetComponent<ChangeInkColor>()->InkController = &ink;
    pigment.GetComponent<DipTrigger>()->PaintController = &puzzle;
}

void PaletteSwitch::SetSwitch(const ColorSwitch& shown, bool isOffset) {
    RememberPlaces();
    White->SetActive(shown.ShowWhite);
    Green->SetActive(shown.ShowGreen);
    Blue->SetActive(shown.ShowBlue);
    Yellow->SetActive(shown.ShowYellow);
    Red->SetActive(shown.ShowRed);
    Purple->SetActive(shown.ShowPurple);
    // Adds to the noted offset, not the current one, so calls do not pile up: with 10 noted and 5
    // to add, two calls both give 15.
    PaletteOffsetRoot->SetLocalPosition(m_defaultOffset + Vec3(isOffset ? PaletteOffset : Vec2(0), 0));
}

void PaletteSwitch::SetColor(PigmentType type) {
    for (const PigmentColor pigment : PIGMENTS) {
        SetColor(pigment, type);
    }
}

void PaletteSwitch::SetColor(PigmentColor pigment, PigmentType type) {
    if (const SceneObject* object = ObjectOf(pigment)) {
        object->GetComponent<Image>()->SetColor(PigmentCacher::GetDrawColor(pigment, type));
        object->GetComponent<ChangeInkColor>()->SetPigmentColor(pigment);
    }
}

Tween PaletteSwitch::Show(float duration) {
    RememberPlaces();
    // A running Hide switches the object off as it completes, so this must come before the
    // activation below.
    m_tween.Complete();
    m_tween = Tweens::LocalMove(GetTransform(), m_showingPosition, duration);
    Owner().SetActive(true);  // Here, so that callers may use the tween's start callback.
    return m_tween;
}

Tween PaletteSwitch::Hide(float duration) {
    RememberPlaces();
    m_tween.Complete();
    m_tween = Tweens::LocalMove(GetTransform(), m_hiddenPosition, duration);
    // The object stays active until the move is over, or it would vanish at once.
    return m_tween.OnComplete({this, [this] { Owner().SetActive(false); }});
}

REGISTER_TYPE(PaletteSwitch, Component);

void PaletteSwitch::Reflect(TypeBuilder<PaletteSwitch>& type) {
    type.Field("White", &PaletteSwitch::White)
        .Field("Green", &PaletteSwitch::Green)
        .Field("Blue", &PaletteSwitch::Blue)
        .Field("Yellow", &PaletteSwitch::Yellow)
        .Field("Red", &PaletteSwitch::Red)
        .Field("Purple", &PaletteSwitch::Purple)
        .Field("PaletteOffset", &PaletteSwitch::PaletteOffset)
        .Field("PaletteOffsetRoot", &PaletteSwitch::PaletteOffsetRoot)
        .Field("PaletteHiddenPoint", &PaletteSwitch::PaletteHiddenPoint);
}

}  // namespace Marlo::Puzzles
