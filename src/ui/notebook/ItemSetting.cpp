/*
 * Registers the item table's fields for reflection and finds the picture laid over an item in a
 * given language. LoadSubImage passes the current language to GetSubImage, which asks
 * GetLanguageInfo for the matching entry and reads its path. The language is read on each call, so
 * a change shows the next time a sprite is loaded.
 */
#include "ui/notebook/ItemSetting.h"

#include "engine/render/Sprite.h"
#include "framework/extensions/ListExtensions.h"
#include "services/language/LanguageManager.h"
#include "services/tween/UIHepler.h"

namespace Marlo::UI {

REGISTER_TYPE(ItemSetting, Asset);

void ItemLanguageInfo::Reflect(TypeBuilder<ItemLanguageInfo>& type) {
    type.Field("Key", &ItemLanguageInfo::Key).Field("Path", &ItemLanguageInfo::Path);
}

// Points into SubImages, so the result is valid only while that list is unchanged; null when no
// entry has the language.
const ItemLanguageInfo* ItemInfo::GetLanguageInfo(std::string_view language) const {
    return ExtensionMethods::Find(SubImages, [language](const ItemLanguageInfo& info) { return info.Key == language; });
}

std::string ItemInfo::GetSubImage(std::string_view language) const {
    const ItemLanguageInfo* info = GetLanguageInfo(language);
    return info ? info->Path : std::string();
}

std::shared_ptr<Sprite> ItemInfo::LoadSubImage() const {
    return UIHepler::GetSprite(GetSubImage(LanguageManager::I().Language()));
}

void ItemInfo::Reflect(TypeBuilder<ItemInfo>& type) {
    type.Field("Key", &ItemInfo::Key)
        .Field("GettingType", &ItemInfo::GettingType)
        .Field("ClickType", &ItemInfo::ClickType)
        .Field("EndType", &ItemInfo::EndType)
        .Field("MainImage", &ItemInfo::MainImage)
        .Field("SubImages", &ItemInfo::SubImages)
        .Field("Angle", &ItemInfo::Angle)
        .Field("Scale", &ItemInfo::Scale)
        .Field("Offset", &ItemInfo::Offset)
        .Field("GetItemSound", &ItemInfo::GetItemSound)
        .Field("MoveItemSound", &ItemInfo::MoveItemSound)
        .Field("CheckItemSound", &ItemInfo::CheckItemSound);
}

void ItemSetting::Reflect(TypeBuilder<ItemSetting>& type) { type.Field("Infos", &ItemSetting::Infos); }

}  // namespace Marlo::UI
