#pragma once

#include <memory>
#include <vector>

#include "services/Chapter.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Collider2D;
class Image;
class Sprite;
}  // namespace Engine

namespace Marlo::UI {

struct MenuDLCOptionInfo {
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;
    std::shared_ptr<Engine::Sprite> Sprite;

    static void Reflect(TypeBuilder<MenuDLCOptionInfo>& type);
};

/// The second story's button, whose picture follows the chapter. It takes presses only while it rests in view.
class MenuDLCOptionHandler : public Component {
public:
    /// Does nothing for a chapter with no picture, or with the one that is shown.
    void Show(Chapter chapter);
    void Hidden(bool isTween);
    void Reset();
    std::shared_ptr<Sprite> GetSprite(Chapter chapter) const;

    static void Reflect(TypeBuilder<MenuDLCOptionHandler>& type);

private:
    void FadeUpper(float alpha, Action onCompleted);
    /// Ends a fade with the picture on the upper image alone.
    void Settle();

    Ref<Collider2D> m_collider;
    Ref<Image> m_imageDown;  ///< Holds the new picture while the old one fades above it.
    Ref<Image> m_imageUp;
    TweenParamNoDelay m_param;
    std::vector<MenuDLCOptionInfo> m_infos;
    std::shared_ptr<Sprite> m_sprite;
};

}  // namespace Marlo::UI
