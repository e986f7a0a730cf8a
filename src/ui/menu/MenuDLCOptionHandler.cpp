/*
 * Shows one picture per chapter on a pressable button, fading between pictures with two stacked
 * images. Show starts a fade on the upper image and Settle ends it; Hidden clears both images and
 * finishes in Reset. m_sprite is the picture shown or being faded to, null when there is none, and
 * the collider stays off from the start of a fade until Settle.
 */
#include "ui/menu/MenuDLCOptionHandler.h"

#include <algorithm>
#include <utility>

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "engine/input/physics/Collider2D.h"
#include "engine/render/Sprite.h"
#include "services/tween/UIHepler.h"

namespace Marlo::UI {

void MenuDLCOptionInfo::Reflect(TypeBuilder<MenuDLCOptionInfo>& type) {
    type.Field("Chapter", &MenuDLCOptionInfo::Chapter).Field("Sprite", &MenuDLCOptionInfo::Sprite);
}

REGISTER_TYPE(MenuDLCOptionHandler, Component);

void MenuDLCOptionHandler::Reflect(TypeBuilder<MenuDLCOptionHandler>& type) {
    type.Field("m_collider", &MenuDLCOptionHandler::m_collider)
        .Field("m_imageDown", &MenuDLCOptionHandler::m_imageDown)
        .Field("m_imageUp", &MenuDLCOptionHandler::m_imageUp)
        .Field("m_param", &MenuDLCOptionHandler::m_param)
        .Field("m_infos", &MenuDLCOptionHandler::m_infos);
}

void MenuDLCOptionHandler::Show(Chapter chapter) {
    const std::shared_ptr<Sprite> sprite = GetSprite(chapter);
    if (!sprite || sprite == m_sprite) {
        return;
    }
    m_collider->SetEnabled(false);
    // The old m_sprite tells the two cases apart. With one, the lower image holds the new picture
    // at alpha 1 while the upper fades to 0; without one, the lower stays at 0 and the upper fades
    // in from 0 to 1.
    const bool isCrossFade = std::exchange(m_sprite, sprite) != nullptr;
    m_imageDown->SetSprite(sprite);
    UIHepler::SetImageAlpha(m_imageDown, isCrossFade ? 1 : 0, true);
    if (!isCrossFade) {
        m_imageUp->SetSprite(sprite);
        m_imageUp->SetAlpha(0);
        m_imageUp->Owner().SetActive(true);
    }
    FadeUpper(isCrossFade ? 0 : 1, {this, &MenuDLCOptionHandler::Settle});
}

void MenuDLCOptionHandler::Hidden(bool isTween) {
    m_collider->SetEnabled(false);
    UIHepler::SetImageAlpha(m_imageDown, 0, true);
    const auto clear = [this] {
        UIHepler::SetImageAlpha(m_imageUp, 0, true);
        Reset();
    };
    if (isTween) {
        FadeUpper(0, {this, clear});
    } else {
        // A fade left running would reach Settle and bring the button back.
        Tweens::KillAll(*m_imageUp);
        clear();
    }
}

void MenuDLCOptionHandler::Reset() {
    m_sprite = nullptr;
    m_collider->SetEnabled(false);
}

std::shared_ptr<Sprite> MenuDLCOptionHandler::GetSprite(Chapter chapter) const {
    const auto found = std::ranges::find(m_infos, chapter, &MenuDLCOptionInfo::Chapter);
    return found == m_infos.end() ? nullptr : found->Sprite;
}

void MenuDLCOptionHandler::FadeUpper(float alpha, Action onCompleted) {
    Tweens::KillAll(*m_imageUp);  // An earlier fade would end by making a hidden button pressable.
    Tweens::Fade(*m_imageUp, alpha, m_param.Time).SetEase(m_param.Curve).OnComplete(std::move(onCompleted));
}

void MenuDLCOptionHandler::Settle() {
    // A cross-fade leaves the upper image at alpha 0 with the old picture, so it takes the new one
    // before it turns opaque.
    m_imageUp->SetSprite(m_sprite);
    UIHepler::SetImageAlpha(m_imageUp, 1, true);
    UIHepler::SetImageAlpha(m_imageDown, 0, true);
    m_collider->SetEnabled(true);
}

}  // namespace Marlo::UI
