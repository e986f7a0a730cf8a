/*
 * Looks up a tint and bloom entry by room and chapter and writes it to four views. Each public
 * method is given one half of that pair and takes the other from the running flow or from the
 * manager, and both end in the same static function. Constructing the object registers it for
 * chapter changes, so a new chapter can change the look without a room switch.
 */
#include "game/world/PanoramicPostEffect.h"

#include <algorithm>

#include "game/Main.h"
#include "game/world/PanoramicManager.h"
#include "services/settings/SettingManager.h"
#include "services/views/ViewManager.h"

namespace Marlo::Panoramics {

PanoramicPostEffect::PanoramicPostEffect() {
    DomainEvents::Register<ChapterChangeEvent>({this, &PanoramicPostEffect::OnChapterChanged});
}

void PanoramicPostEffect::UpdatePostEffectBy(const std::string& panoramic) const {
    UpdatePostEffect(panoramic, Main::I()->GetCurrentFlowId().Chapter());
}

void PanoramicPostEffect::UpdatePostEffectBy(Chapter chapter) const {
    // While a switch is under way this is already the room being entered, not the one still on
    // screen.
    UpdatePostEffect(PanoramicManager::I()->Current(), chapter);
}

void PanoramicPostEffect::UpdatePostEffect(const std::string& panoramic, Chapter chapter) {
    const ChapterInfo* info = SettingManager::I().GetChapterInfo(chapter);
    if (!info) {
        return;
    }
    const auto light =
        std::ranges::find(info->PanoramicPostEffectSettings, panoramic, &PanoramicPostEffectSetting::Panoramic);
    if (light == info->PanoramicPostEffectSettings.end()) {
        return;
    }
    ViewManager& views = *ViewManager::I();
    for (const View* view :
         {&views.PanoramicView(), &views.PuzzleView(), &views.PuzzleSubView(), &views.CinemaView()}) {
        view->SetPostEffectValue<TintColor>([&](TintColor& tint) { tint.Color = light->TintColor; });
        view->SetPostEffectActive<TintColor>(true);
        // An entry without bloom settings turns bloom off, or the previous room's bloom would stay
        // on.
        view->SetPostEffectActive<BloomPostEffect>(light->BloomSettings != nullptr);
        if (light->BloomSettings) {
            view->SetPostEffectValue<BloomPostEffect>(
                [&](BloomPostEffect& bloom) { bloom.SetBloomSetting(light->BloomSettings); });
        }
    }
}

}  // namespace Marlo::Panoramics
