#pragma once

#include "engine/system/SystemLanguage.h"
#include "services/Marlo.h"
#include "services/audio/VoiceType.h"

namespace Engine {
class Font;
}

namespace Marlo::Languages {

struct LanguageInfo {
    std::string Key;                        ///< Also what is saved.
    std::vector<SystemLanguage> Languages;  ///< The device languages that choose it.
    VoiceType Voice = VoiceType::EN;
    std::string Path = "Languages/TypeSettings/";  ///< Of its `LanguageTypeSetting`.
    std::string RelateSheetName;
    std::string DisplayName;

    /// `Key`, or empty when it does not serve that device language.
    std::string GetKey(SystemLanguage language) const;
    static void Reflect(TypeBuilder<LanguageInfo>& type);
};

/// The languages on offer.
class LanguageSetting : public Asset {
public:
    std::string SpreadsheetID;
    std::string DefaultLanguage;
    std::shared_ptr<TextAsset> OSSetting;  ///< Rows of an on-screen text's key, its voice and its seconds.
    std::string VoiceSheetName;
    std::vector<LanguageInfo> Infos;

    static void Reflect(TypeBuilder<LanguageSetting>& type);
};

/// One language's texts and font.
class LanguageTypeSetting : public Asset {
public:
    std::shared_ptr<TextAsset> Message;  ///< Rows of a key and its text.
    std::shared_ptr<Engine::Font> Font;

    static void Reflect(TypeBuilder<LanguageTypeSetting>& type);
};

/// The keys of a text's two forms.
struct LanguagePair {
    std::string Singular;
    std::string Plural;

    const std::string& GetKey(int amount) const { return amount < 2 ? Singular : Plural; }
    static void Reflect(TypeBuilder<LanguagePair>& type);
};

// These mark fields for which authoring tools offer a list.
struct LanguageSelectorAttribute {};
struct LanguageKeySelectorAttribute {};
struct LanguagePuzzleSelectorAttribute {};

}  // namespace Marlo::Languages
