/*
 * Plays and resets the tinted effect over an accepted region, and works out the ink colour that a
 * region's effect is tinted with. The colour has to be prepared before play, since Play takes
 * whatever tint it is given.
 */
#include "painting/puzzles/repair/RepairPaintingSetting.h"

#include "engine/animation/Animator.h"
#include "services/save/PigmentCacher.h"
#include "services/save/PigmentColor.h"

namespace Marlo::Puzzles {

void PrerenderFX::Play(Color tint) {
    PrepareImage(tint);
    TriggerAnimator();
}

void PrerenderFX::PrepareImage(Color tint) {
    // The tint's own alpha is dropped, so a translucent ink still gives a fully opaque image.
    FXImage->SetColor(tint.WithAlpha(1));
    FXImage->SetEnabled(true);
}

void PrerenderFX::TriggerAnimator() {
    Animator->SetEnabled(true);
    // The trigger is optional: with no name, enabling the animator is all that happens.
    if (!TriggerName.empty()) {
        Animator->SetTrigger(TriggerName);
    }
}

void PrerenderFX::ResetFX() {
    Animator->SetEnabled(false);
    FXImage->SetEnabled(false);
}

void RepairPaintingSetting::InitPrerenderSetting(PigmentType type) {
    // InkColor is derived from InkingColor and is not among the reflected fields, so it must be
    // computed again for each pigment type.
    InkColor = PigmentCacher::GetDrawColor(InkingColor, type);
}

REGISTER_TYPE(PrerenderFX, Component);

void PrerenderFX::Reflect(TypeBuilder<PrerenderFX>& type) {
    type.Field("Animator", &PrerenderFX::Animator)
        .Field("TriggerName", &PrerenderFX::TriggerName)
        .Field("FXImage", &PrerenderFX::FXImage)
        .Operation("TriggerAnimator", &PrerenderFX::TriggerAnimator)
        .Operation("ResetFX", &PrerenderFX::ResetFX);
}

void RepairPaintingSetting::Reflect(TypeBuilder<RepairPaintingSetting>& type) {
    type.Field("PrerenderPoint", &RepairPaintingSetting::PrerenderPoint)
        .Field("InkingColor", &RepairPaintingSetting::InkingColor)
        .Field("PrerenderImage", &RepairPaintingSetting::PrerenderImage)
        .Field("PrerenderEffect", &RepairPaintingSetting::PrerenderEffect)
        .Field("IsComplete", &RepairPaintingSetting::IsComplete);
}

}  // namespace Marlo::Puzzles
