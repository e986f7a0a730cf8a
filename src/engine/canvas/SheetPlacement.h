#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/canvas/SheetLayout.h"
#include "engine/scene/Component.h"

namespace Engine {

class Image;
class Sprite;
class SpriteRenderer;

/// Puts a drawing together again from its sheet. Every object below it that is named after a part, active or not,
/// gets what it was not given itself: the part's place and size, and the sprite for its `Image` or `SpriteRenderer`.
/// This object stands for the middle of the page or room. Scales on the way down are not made up for.
class SheetPlacement : public Component {
public:
    static void Reflect(TypeBuilder<SheetPlacement>& type);

protected:
    void OnCreate() override;
    /// Loads the sprites that placing will give, one a call, so that they are decoded by then.
    bool OnBuilt() override;
    /// The sprites that placing will give.
    void AddShownPictures(std::vector<std::shared_ptr<Texture>>& pictures) const override;

private:
    /// The pose is that of `parent` as seen from this object.
    void PlaceChildren(const SceneObject& parent, Vec3 position, Quat rotation) const;
    void GiveSprite(const SceneObject& object, const SheetLayout::Part& part) const;
    /// Calls `visit` for every object below `parent` that is named after a part of the sheet, down to the next
    /// placement of its own.
    void ForEachPart(const SceneObject& parent, const std::function<void(const SceneObject&)>& visit) const;
    /// Where a sheet keeps the sprite of the part named `name`.
    static std::string SpritePath(const SheetLayout& sheet, const std::string& name);

    std::shared_ptr<SheetLayout> m_sheet;
    std::vector<std::shared_ptr<Sprite>> m_fetched;  ///< Held from the build until placing takes them.
    std::vector<std::string> m_unfetched;            ///< The paths still to load after a build, the next one last.
    bool m_isListed = false;
};

}  // namespace Engine
