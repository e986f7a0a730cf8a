#pragma once

#include "engine/input/PointerHandlers.h"
#include "services/language/LanguageManager.h"

namespace Engine {
class Sprite;
}

namespace Marlo::Languages {

/// A component that hears of each new language from its start to its end.
class LanguageListener : public Component {
protected:
    virtual void OnLanguage(const LanguageEvent& event) = 0;

    void OnStart() override;
    void OnDestroy() override;

private:
    /// What fails here is logged and ends only this listener's part of the switch.
    void Hear(const LanguageEvent& event);
};

/// Gives the text on its object the font of the current language.
class LanguageText : public LanguageListener {
protected:
    void OnStart() override;
    void OnLanguage(const LanguageEvent& event) override;

private:
    bool m_hasFont = false;
};

/// Fills the text on its object with a message in the current language.
class LanguageTextChanger : public LanguageListener {
public:
    std::string Key;

    /// Shows another text from now on, in this language and the next.
    void SetKey(std::string key);

    static void Reflect(TypeBuilder<LanguageTextChanger>& type);

protected:
    void OnStart() override;
    void OnLanguage(const LanguageEvent& event) override;
};

struct SpriteLanguage {
    std::string Language;
    std::string ResourcesSpritePath;

    static void Reflect(TypeBuilder<SpriteLanguage>& type);
};

/// Shows the current language's picture in the image or the sprite renderer on its object.
class LanguageSpriteChangerBase : public LanguageListener {
public:
    std::string DefaultSpritePath;
    std::vector<SpriteLanguage> Override;

    const std::shared_ptr<Sprite>& CurrentSprite() const { return m_loaded; }

    static void Reflect(TypeBuilder<LanguageSpriteChangerBase>& type);

protected:
    void OnCreate() override { ShowSprite(); }
    void OnLanguage(const LanguageEvent&) override { ShowSprite(); }
    void OnDestroy() override;

    void ShowSprite();

private:
    std::shared_ptr<Sprite> m_loaded;
};

/// Shows an on-screen text when it is clicked; another one, if it names a puzzle and that is passed.
class LanguageTrigger : public Component, public IPointerClickHandler {
public:
    std::string Key;
    bool IsPuzzleRelated = false;
    std::string RelatePuzzleKey;
    std::string PuzzlePassedOS;

    void OnPointerClick(const PointerEventData& pointer) override;
    static void Reflect(TypeBuilder<LanguageTrigger>& type);
};

}  // namespace Marlo::Languages
