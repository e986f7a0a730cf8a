#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/Chapter.h"
#include "services/tween/TweenParam.h"

namespace Engine {
class Image;
class Sprite;
class Text;
}  // namespace Engine

namespace Marlo::UI {

struct ChapterTitleInfo {
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;
    /// Let go once the handler is made: a title's picture is loaded again only for its own chapter.
    std::shared_ptr<Engine::Sprite> Sprite;
    std::string Caption;  ///< A text key, so that one picture serves every language.
    std::string SpritePath;

    static void Reflect(TypeBuilder<ChapterTitleInfo>& type);
};

/// Fades a chapter's title picture in and out, on the image of its object. Only the title that shows is in memory.
class ChapterTitleHandler : public Component {
public:
    void Show(Chapter chapter, Action fnCompleted);

    static void Reflect(TypeBuilder<ChapterTitleHandler>& type);

protected:
    void OnCreate() override;

private:
    void SetAlpha(float alpha);

    std::vector<ChapterTitleInfo> m_sprites;
    TweenPingPongParam m_tween;
    Ref<Image> m_image;
    Ref<Text> m_caption;
};

}  // namespace Marlo::UI
