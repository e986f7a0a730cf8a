/*
 * Places `uiRoot` by anchors given as shares of its parent. Every update `Apply` reads the
 * screen's safe area, but lays the root out only when `isDirty` is set, by a changed area,
 * `Validate` or `OnEnable`. `ShrinkFactor` then decides whether the root is scaled down to keep
 * the scaler's reference resolution.
 */
#include "framework/widgets/SafeAreaController.h"

#include "engine/canvas/Canvas.h"
#include "engine/canvas/CanvasScaler.h"
#include "engine/system/Screen.h"

namespace Orvin {

REGISTER_TYPE(SafeAreaController, Component);

void SafeAreaController::Reflect(TypeBuilder<SafeAreaController>& type) {
    type.Field("uiRoot", &SafeAreaController::uiRoot)
        .Field("keepWidth", &SafeAreaController::keepWidth)
        .Field("keepHeight", &SafeAreaController::keepHeight);
}

// `Reset` and `ShrinkFactor` dereference the scaler without a check of their own, relying on this
// being true.
bool SafeAreaController::ResolutionKeepingEnabled() const {
    const CanvasScaler* scaler = GetComponent<CanvasScaler>();
    return scaler && scaler->Mode == ScaleMode::ScaleWithScreenSize;
}

void SafeAreaController::SetSafeAreaScale(const Rect& scale) {
    // Combined with the old mark, so an unchanged area does not cancel a layout that is still due.
    isDirty |= std::exchange(safeAreaScale, scale) != scale;
}

void SafeAreaController::Reset() {
    if (!ResolutionKeepingEnabled()) {
        return;
    }
    const CanvasScaler& scaler = *GetComponent<CanvasScaler>();
    const bool isExpanding = scaler.MatchMode == ScreenMatchMode::Expand;
    const bool isMatching = scaler.MatchMode == ScreenMatchMode::MatchWidthOrHeight;
    // Only the ends of `Match` count: 0 keeps the width, 1 the height, and 0.5 neither.
    keepWidth = isExpanding || (isMatching && scaler.Match == 0);
    keepHeight = isExpanding || (isMatching && scaler.Match == 1);
}

void SafeAreaController::Validate() {
    // The anchors are shares of the direct parent, so under any other parent they would not refer
    // to this canvas.
    if (uiRoot && uiRoot->Parent() != &GetTransform()) {
        Log::Error("uiRoot is not directly child.");
        uiRoot = nullptr;
    }
    tracker = nullptr;
    isDirty = true;
}

void SafeAreaController::OnEnable() {
    // Forces a layout even if the area is unchanged, which also sets the `tracker` that
    // `OnDisable` cleared.
    isDirty = true;
    Apply();
}

void SafeAreaController::Apply() {
    // Keeps the area within the screen before it is turned into shares. On a 1000 x 2000 screen,
    // an area from (0, 100) with size 1000 x 1850 gives the corners (0, 0.05) and (1, 0.975).
    const Vec2 corner = glm::max(Screen::SafeArea().Min(), Vec2(0));
    const Vec2 size = glm::min(Screen::SafeArea().Size(), Screen::Size() - corner);
    SetSafeAreaScale(Rect::FromCorners(corner / Screen::Size(), (corner + size) / Screen::Size()));
    if (!std::exchange(isDirty, false)) {
        return;
    }
    tracker = uiRoot;
    if (!uiRoot) {
        return;
    }

    const Canvas* canvas = GetComponent<Canvas>();
    // Only a root canvas outside the world covers the screen, so that shares of the screen are
    // shares of the canvas. In other cases the root fills its parent unscaled.
    const bool fillsScreen = canvas && canvas->IsRoot() && canvas->Mode() != RenderMode::World;
    const Rect area = fillsScreen ? safeAreaScale : Rect{0, 0, 1, 1};
    const float factor = fillsScreen ? ShrinkFactor() : 1;
    // With the pivot in the lower corner, scaling leaves that corner on the area's own.
    uiRoot->SetPivot(Vec2(0));
    uiRoot->SetLocalScale(Vec3(factor));
    uiRoot->SetAnchorMin(area.Min());
    // Enlarges the layout by as much as the scale shrinks it, so it still covers the area: a width
    // of 0.9 at a factor of 0.9 is laid out at 1 and shown at 0.9.
    uiRoot->SetAnchorMax(area.Min() + area.Size() / factor);
    uiRoot->SetOffsets(Vec2(0), Vec2(0));
}

float SafeAreaController::ShrinkFactor() const {
    float factor = 1;
    if (ResolutionKeepingEnabled()) {
        const Vec2 reference = GetComponent<CanvasScaler>()->ReferenceResolution;
        const Vec2 room = GetTransform().Size() * safeAreaScale.Size();
        // With a canvas and a reference both 1920 wide and a share of 0.9, the room is 1728, so
        // the factor is 0.9 and the root is laid out at 1920 again. A canvas of 2400 leaves 2160
        // and needs no shrinking. If both sides are short, the smaller share wins.
        if (keepWidth && room.x < reference.x) {
            factor = std::min(safeAreaScale.width, factor);
        }
        if (keepHeight && room.y < reference.y) {
            factor = std::min(safeAreaScale.height, factor);
        }
    }
    return factor;
}

}  // namespace Orvin
