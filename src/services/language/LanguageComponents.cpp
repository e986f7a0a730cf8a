/*
 * Keeps texts, fonts and sprites in step with the current language, and raises an on-screen text
 * on a click. Listeners register at start and unregister when destroyed. An event reports only a
 * switch, so each component first shows the current language by itself: texts at start, sprites
 * already at creation.
 */
#include "services/language/LanguageComponents.h"

#include "engine/canvas/Image.h"
#include "engine/canvas/Text.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "services/GameLinks.h"
#include "services/events/ActionEvent.h"

namespace Marlo::Languages {

REGISTER_TYPE(LanguageText, Component);
REGISTER_TYPE(LanguageTextChanger, Component);
REGISTER_TYPE(LanguageSpriteChangerBase, Component);
REGISTER_TYPE(LanguageTrigger, Component);

void LanguageListener::OnStart() { DomainEvents::Register<LanguageEvent>({this, &LanguageListener::Hear}); }

void LanguageListener::OnDestroy() { DomainEvents::Unregister<LanguageEvent>({this, &LanguageListener::Hear}); }

void LanguageListener::Hear(const LanguageEvent& event) {
    RunLogged(this, [&] { OnLanguage(event); });
}

void LanguageText::OnStart() {
    if (!m_hasFont) {
        OnLanguage({LanguageManager::I().Font()});
    }
    LanguageListener::OnStart();
}

void LanguageText::OnLanguage(const LanguageEvent& event) {
    // An event without a font leaves the present one in place.
    if (event.Font) {
        m_hasFont = true;
        Ref(GetComponent<Text>())->SetFont(event.Font);
    }
}

void LanguageTextChanger::Reflect(TypeBuilder<LanguageTextChanger>& type) {
    type.Field("Key", &LanguageTextChanger::Key);
}

void LanguageTextChanger::OnStart() {
    // Without a key, the text on the object stays as it was authored.
    if (!Key.empty()) {
        OnLanguage({});
        LanguageListener::OnStart();
    }
}

void LanguageTextChanger::SetKey(std::string key) {
    Key = std::move(key);
    OnLanguage({});
}

void LanguageTextChanger::OnLanguage(const LanguageEvent&) {
    // The message is looked up afresh by key, so the event's content does not matter and callers
    // can pass an empty one.
    Ref(GetComponent<Text>())->SetText(LanguageManager::I().GetMessage(Key));
}

void SpriteLanguage::Reflect(TypeBuilder<SpriteLanguage>& type) {
    type.Field("Language", &SpriteLanguage::Language)
        .Field("ResourcesSpritePath", &SpriteLanguage::ResourcesSpritePath);
}

void LanguageSpriteChangerBase::Reflect(TypeBuilder<LanguageSpriteChangerBase>& type) {
    type.Field("DefaultSpritePath", &LanguageSpriteChangerBase::DefaultSpritePath)
        .Field("Override", &LanguageSpriteChangerBase::Override);
}

void LanguageSpriteChangerBase::OnDestroy() {
    // An override must keep this call, or the event would still refer to a component that is gone.
    LanguageListener::OnDestroy();
    m_loaded.reset();
}

void LanguageSpriteChangerBase::ShowSprite() {
    // The first entry for the language wins, and a language with no entry gets the default path.
    const auto own = std::ranges::find(Override, LanguageManager::I().Language(), &SpriteLanguage::Language);
    const std::string& path = own == Override.end() ? DefaultSpritePath : own->ResourcesSpritePath;
    m_loaded = Resources::Load<Sprite>(path);
    // On a failed load the object goes on showing its old picture, as the throw comes before
    // SetSprite, but CurrentSprite is already null.
    if (!m_loaded) {
        throw ContentError(fmt::format("There is no sprite \"{}\"", path));
    }
    // The object gets its own copy, so changes to the shown sprite do not reach the loaded
    // resource. CurrentSprite returns the loaded one.
    auto copy = std::make_shared<Sprite>(*m_loaded);
    // An image takes precedence over a sprite renderer. With neither, the sprite is loaded but not
    // shown.
    if (Image* image = GetComponent<Image>()) {
        image->SetSprite(std::move(copy));
        image->SetNativeSize();
    } else if (SpriteRenderer* renderer = GetComponent<SpriteRenderer>()) {
        renderer->SetSprite(std::move(copy));
    }
}

void LanguageTrigger::Reflect(TypeBuilder<LanguageTrigger>& type) {
    type.Field("Key", &LanguageTrigger::Key)
        .Field("IsPuzzleRelated", &LanguageTrigger::IsPuzzleRelated)
        .Field("RelatePuzzleKey", &LanguageTrigger::RelatePuzzleKey)
        .Field("PuzzlePassedOS", &LanguageTrigger::PuzzlePassedOS);
}

void LanguageTrigger::OnPointerClick(const PointerEventData&) {
    // The puzzle is looked up only when the trigger is marked as related to one.
    const bool isPassed = IsPuzzleRelated && GameLinks::Get().IsPassPuzzle(RelatePuzzleKey);
    // A passed puzzle with an empty PuzzlePassedOS shows nothing; it does not fall back to Key.
    if (const std::string& key = isPassed ? PuzzlePassedOS : Key; !key.empty()) {
        RaiseAction(ActionType::OS_Lower, key);
    }
}

}  // namespace Marlo::Languages
