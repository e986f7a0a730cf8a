#pragma once

#include "services/Marlo.h"

namespace Engine {
class Sprite;
}

namespace Marlo::UI {

/// What pops up when an item is got.
enum class ItemGettingType {
    None,
    OnlyIcon,  ///< A card that closes by itself; then the notebook opens.
    DescPage,  ///< A description, until it is tapped; then the notebook shuts.
    CloseUp,   ///< A card; then the notebook opens and stays locked for the brush overlay.
};
REFLECT_ENUM(ItemGettingType, None, OnlyIcon, DescPage, CloseUp)

/// What a tap on an item's picture shows.
enum class ItemClickType { None, OS, DescPage };
REFLECT_ENUM(ItemClickType, None, OS, DescPage)

/// When whoever added the item hears back: at once, or at the start or the end of its flight into the book.
enum class ItemEndType { None, MoveStart, MoveEnd };
REFLECT_ENUM(ItemEndType, None, MoveStart, MoveEnd)

/// A picture to lay over an item's own in one language.
struct ItemLanguageInfo {
    std::string Key;
    std::string Path;

    static void Reflect(TypeBuilder<ItemLanguageInfo>& type);
};

struct ItemInfo {
    std::string Key;
    ItemGettingType GettingType = ItemGettingType::None;
    ItemClickType ClickType = ItemClickType::None;
    ItemEndType EndType = ItemEndType::None;
    std::shared_ptr<Sprite> MainImage;
    std::vector<ItemLanguageInfo> SubImages;
    float Angle = 0;  ///< These three place the picture on its pop-up.
    float Scale = 1;
    Vec2 Offset{0};
    std::string GetItemSound;
    std::string MoveItemSound;
    std::string CheckItemSound;

    const ItemLanguageInfo* GetLanguageInfo(std::string_view language) const;
    /// Empty when that language has none.
    std::string GetSubImage(std::string_view language) const;
    /// The current language's picture as a new sprite, if there is one.
    std::shared_ptr<Sprite> LoadSubImage() const;

    static void Reflect(TypeBuilder<ItemInfo>& type);
};

class ItemSetting : public Asset {
public:
    std::vector<ItemInfo> Infos;

    static void Reflect(TypeBuilder<ItemSetting>& type);
};

/// Marks a field that authoring tools offer a list of item keys for.
struct ItemSelectorAttribute {
    bool UseDefaultTagFieldDrawer = false;
};

}  // namespace Marlo::UI
