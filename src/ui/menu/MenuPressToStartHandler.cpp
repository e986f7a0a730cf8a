/*
 * Plays the start caption's dissolve and swaps its sprite. FadeEffect hands the current caption's
 * texture to the particles and then fires the animator's trigger; without an animator it does
 * neither.
 */
#include "ui/menu/MenuPressToStartHandler.h"

#include "engine/animation/Animator.h"
#include "engine/canvas/Image.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "services/language/LanguageComponents.h"
#include "ui/menu/MenuPageTweener.h"

namespace Marlo::UI {

REGISTER_TYPE(MenuPressToStartHandler, MenuPageTweener);

void MenuPressToStartHandler::Reflect(TypeBuilder<MenuPressToStartHandler>& type) {
    type.Field("m_animator", &MenuPressToStartHandler::m_animator)
        .Field("m_keyTrigger", &MenuPressToStartHandler::m_keyTrigger)
        .Field("m_languageSpriteChanger", &MenuPressToStartHandler::m_languageSpriteChanger)
        .Field("m_particleEmitter", &MenuPressToStartHandler::m_particleEmitter);
}

void MenuPressToStartHandler::Init() {
    MenuPageTweener::Init();
    if (m_animator) {
        m_animator->Owner().SetActive(true);
    }
}

void MenuPressToStartHandler::FadeEffect() {
    if (m_animator) {
        // Done at each start and not in Init, so a language chosen in between still gives the
        // right shape.
        SetParticleShape();
        m_animator->SetTrigger(m_keyTrigger);
    }
}

void MenuPressToStartHandler::SetParticleShape() {
    const std::shared_ptr<Sprite>& caption = m_languageSpriteChanger->CurrentSprite();
    // Without a caption sprite the shape texture is cleared, so no earlier caption lingers.
    m_particleEmitter->Shape.ShapeTexture = caption ? caption->GetTexture() : nullptr;
}

void MenuPressToStartHandler::ChangeSprite(std::shared_ptr<Sprite> sprite) {
    // An Image takes precedence and is resized to the new sprite; a SpriteRenderer keeps its
    // scale. With neither, the call does nothing.
    if (Image* image = GetComponent<Image>()) {
        image->SetSprite(std::move(sprite));
        image->SetNativeSize();
    } else if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(std::move(sprite));
    }
}

}  // namespace Marlo::UI
