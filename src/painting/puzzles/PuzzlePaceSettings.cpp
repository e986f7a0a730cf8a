/*
 * Binds the timing of the main paintings to field names, so that one asset holds it as a tree. The
 * asset has a single MainPaintParam, which nests the groups for erasing, plain success and success
 * with the effect. Nothing is computed here; the durations sit in the TweenParam leaves.
 */
#include "painting/puzzles/PuzzlePaceSettings.h"

namespace Marlo::Puzzles {

void MainPaintErasingParam::Reflect(TypeBuilder<MainPaintErasingParam>& type) {
    type.Field("Erasing", &MainPaintErasingParam::Erasing)
        .Field("PaintFadeOut", &MainPaintErasingParam::PaintFadeOut)
        .Field("HideHand", &MainPaintErasingParam::HideHand)
        .Field("ShowHand", &MainPaintErasingParam::ShowHand);
}

void MainPaintSuccessFade::Reflect(TypeBuilder<MainPaintSuccessFade>& type) {
    type.Field("PrerenderFadeIn", &MainPaintSuccessFade::PrerenderFadeIn);
}

void MainPaintFXPace::Reflect(TypeBuilder<MainPaintFXPace>& type) {
    // The plain success group has a PrerenderFadeIn too. The two stay apart because MainPaintParam
    // nests them under different fields.
    type.Field("PrerenderFadeIn", &MainPaintFXPace::PrerenderFadeIn)
        .Field("IsCrossFade", &MainPaintFXPace::IsCrossFade)
        .Field("CrossFade", &MainPaintFXPace::CrossFade);
}

void MainPaintParam::Reflect(TypeBuilder<MainPaintParam>& type) {
    type.Field("ErasingParam", &MainPaintParam::ErasingParam)
        .Field("SuccessParam", &MainPaintParam::SuccessParam)
        .Field("FXParam", &MainPaintParam::FXParam);
}

REGISTER_TYPE(PuzzlePaceSettings, Asset);

void PuzzlePaceSettings::Reflect(TypeBuilder<PuzzlePaceSettings>& type) {
    type.Field("MainPaint", &PuzzlePaceSettings::MainPaint);
}

}  // namespace Marlo::Puzzles
