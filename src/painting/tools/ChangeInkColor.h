/*
 * Declares the tappable pigment, which turns a pointer click into a fill of the linked ink
 * controller and tells the cursor that it is something to paint with.
 */
#pragma once

#include "engine/input/PointerHandlers.h"
#include "painting/tools/InkController.h"
#include "services/input/CursorHover.h"
#include "services/save/PigmentColor.h"

namespace Marlo::Puzzles {

class InkController;

/// A pigment on the palette: a tap fills the brush with its image's colour.
class ChangeInkColor : public Component, public IPointerClickHandler, public ICursorHoverable {
public:
    // The member has the same name as its type and hides it inside the class, hence the qualified
    // type.
    Ref<Puzzles::InkController> InkController;

    void ChangeAndFillInk();
    void SetPigmentColor(PigmentColor pigment) { m_color = pigment; }

    void OnPointerClick(const PointerEventData&) override { ChangeAndFillInk(); }
    HoverObjectType GetHoverType(SceneObject*) const override { return HoverObjectType::PuzzlePaint; }
    static void Reflect(TypeBuilder<ChangeInkColor>& type);

protected:
    void OnStart() override;

private:
    // While this stays Unknown, a tap still colours the brush but leaves the player's current
    // pigment as it was.
    PigmentColor m_color = PigmentColor::Unknown;
};

}  // namespace Marlo::Puzzles
