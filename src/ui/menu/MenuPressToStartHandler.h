#pragma once

#include <memory>
#include <string>

#include "ui/menu/MenuPageTweener.h"

namespace Engine {
class Animator;
class ParticleSystem;
class Sprite;
}  // namespace Engine

namespace Marlo::Languages {
class LanguageSpriteChangerBase;
}  // namespace Marlo::Languages

namespace Marlo::UI {

/// The page before the options, whose caption dissolves into particles.
class MenuPressToStartHandler : public MenuPageTweener {
public:
    void Init() override;
    void FadeEffect();
    /// Gives the particles the shape of the caption in the current language.
    void SetParticleShape();
    /// Shows the sprite on the page's own image or sprite renderer.
    void ChangeSprite(std::shared_ptr<Sprite> sprite);
    /// There is nothing to look up: the caption follows the language by itself.
    void FindLanguageSprite() {}

    static void Reflect(TypeBuilder<MenuPressToStartHandler>& type);

private:
    Ref<Animator> m_animator;  ///< May be none.
    std::string m_keyTrigger;
    Ref<LanguageSpriteChangerBase> m_languageSpriteChanger;
    Ref<ParticleSystem> m_particleEmitter;
};

}  // namespace Marlo::UI
