/*
 * Shows and hides a canvas group over a puzzle, either at once through `IninView` or with a
 * delayed fade through `ShowPopUp`, and swaps the sprites of its keyed images. Activity and alpha
 * change together: the object is active for the whole of a fade and is switched off only after
 * fading out.
 */
#include "puzzles/framework/PuzzlePopUp.h"

#include "engine/animation/Sequence.h"
#include "engine/animation/Tweens.h"
#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/Sprite.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(PuzzlePopUp, Component);

void PuzzlePopUp::SetReplaceable(const std::string& key, int index) {
    for (const ReplaceableImage& image : m_replaceables) {
        if (image.Key == key) {
            // `at` throws for an index outside that image's list, so images sharing a key each
            // need enough sprites.
            image.Renderer->SetSprite(image.Sprites.at(index));
        }
    }
}

void PuzzlePopUp::IninView(bool isShow) {
    m_popUpCanvas->Owner().SetActive(isShow);
    m_popUpCanvas->SetAlpha(isShow ? 1 : 0);
}

void PuzzlePopUp::ShowPopUp(bool isShow, float duration, float delay, Action onDone) {
    const auto finish = [this, isShow, onDone] {
        // The caller's action runs before `m_onPopUp`, and on hiding it runs while the object is
        // still active.
        onDone();
        if (isShow) {
            m_onPopUp.Invoke();
        } else {
            m_popUpCanvas->Owner().SetActive(false);
        }
    };
    // An active pop-up skips both delay and fade, and `finish` runs inside this call, so `onDone`
    // can come before `ShowPopUp` returns.
    if (isShow && m_popUpCanvas->Owner().IsActiveSelf()) {
        finish();
        return;
    }
    Sequence::Create()
        .AppendInterval(delay)
        .AppendCallback({this, [this] { m_popUpCanvas->Owner().SetActive(true); }})
        .Append(Tweens::Fade(*m_popUpCanvas, isShow ? 1 : 0, duration))
        .OnComplete({this, finish});
}

const PopUpInfo* PopUpGroup::GetInfo(Chapter chapter) const {
    // The chapter's own entry is tried before the general one, whatever their order in the list.
    // With entries for `Unknown` and one chapter, that chapter gets its own and any other gets the
    // `Unknown` entry; without either the result is null.
    for (const Chapter wanted : {chapter, Chapter::Unknown}) {
        if (const auto found = std::ranges::find(Info, wanted, &PopUpInfo::Chapter); found != Info.end()) {
            return &*found;
        }
    }
    return nullptr;
}

void ReplaceableImage::Reflect(TypeBuilder<ReplaceableImage>& type) {
    type.Field("Key", &ReplaceableImage::Key)
        .Field("Renderer", &ReplaceableImage::Renderer)
        .Field("Sprites", &ReplaceableImage::Sprites);
}

void PuzzlePopUp::Reflect(TypeBuilder<PuzzlePopUp>& type) {
    type.Field("m_popUpCanvas", &PuzzlePopUp::m_popUpCanvas)
        .Field("m_replaceables", &PuzzlePopUp::m_replaceables)
        .Field("m_onPopUp", &PuzzlePopUp::m_onPopUp)
        .Operation("SetReplaceable", &PuzzlePopUp::SetReplaceable)
        .Operation("IninView", &PuzzlePopUp::IninView);
}

void PopUpInfo::Reflect(TypeBuilder<PopUpInfo>& type) {
    type.Field("Chapter", &PopUpInfo::Chapter).Field("Handler", &PopUpInfo::Handler);
}

void PopUpGroup::Reflect(TypeBuilder<PopUpGroup>& type) { type.Field("Info", &PopUpGroup::Info); }

}  // namespace Marlo::Puzzles
