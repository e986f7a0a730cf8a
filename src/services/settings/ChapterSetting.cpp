/*
 * Registers the chapter table and tells reflection the names of its fields. The nesting runs from
 * the table to its chapters, and from a chapter to the lights of its rooms.
 */
#include "services/settings/ChapterSetting.h"

#include "engine/render/BloomSettings.h"

namespace Marlo::Settings {

// Only the table is registered; its rows are plain structs that live inside it.
REGISTER_TYPE(ChapterSetting, Asset);

void PanoramicPostEffectSetting::Reflect(TypeBuilder<PanoramicPostEffectSetting>& type) {
    type.Field("Panoramic", &PanoramicPostEffectSetting::Panoramic)
        .Field("BloomSettings", &PanoramicPostEffectSetting::BloomSettings)
        .Field("TintColor", &PanoramicPostEffectSetting::TintColor);
}

void ChapterInfo::Reflect(TypeBuilder<ChapterInfo>& type) {
    type.Field("Chapter", &ChapterInfo::Chapter)
        .Field("PanoramicPostEffectSettings", &ChapterInfo::PanoramicPostEffectSettings);
}

void ChapterSetting::Reflect(TypeBuilder<ChapterSetting>& type) { type.Field("Infos", &ChapterSetting::Infos); }

void SceneField::Reflect(TypeBuilder<SceneField>& type) { type.Field("sceneName", &SceneField::sceneName); }

}  // namespace Marlo::Settings
