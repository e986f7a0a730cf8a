#pragma once

#include "services/Chapter.h"
#include "services/Marlo.h"

namespace Engine {
class CanvasGroup;
class Image;
class Sprite;
}  // namespace Engine

namespace Marlo::Puzzles {

struct ReplaceableImage {
    std::string Key;
    Ref<Image> Renderer;
    std::vector<std::shared_ptr<Sprite>> Sprites;

    static void Reflect(TypeBuilder<ReplaceableImage>& type);
};

/// A picture that fades in over a puzzle, with images that can be swapped.
class PuzzlePopUp : public Component {
public:
    /// Every image of that key shows its sprite number `index`.
    void SetReplaceable(const std::string& key, int index);
    /// Shows or hides it at once.
    void IninView(bool isShow);
    /// One that is showing already counts as shown at once.
    void ShowPopUp(bool isShow, float duration, float delay, Action onDone = {});

    static void Reflect(TypeBuilder<PuzzlePopUp>& type);

private:
    Ref<CanvasGroup> m_popUpCanvas;
    std::vector<ReplaceableImage> m_replaceables;
    ContentEvent<> m_onPopUp;
};

struct PopUpInfo {
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;  ///< `Unknown` serves every chapter without an entry.
    Ref<PuzzlePopUp> Handler;

    static void Reflect(TypeBuilder<PopUpInfo>& type);
};

/// Chooses a pop-up by chapter.
struct PopUpGroup {
    std::vector<PopUpInfo> Info;

    const PopUpInfo* GetInfo(Chapter chapter) const;

    static void Reflect(TypeBuilder<PopUpGroup>& type);
};

}  // namespace Marlo::Puzzles
