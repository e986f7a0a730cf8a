/*
 * Describes the fields of the language settings to TypeBuilder, each under its member's name, and
 * registers the two asset types among them.
 */
#include "services/language/LanguageSetting.h"

#include "engine/canvas/Font.h"

namespace Marlo::Languages {

REGISTER_TYPE(LanguageSetting, Asset);
REGISTER_TYPE(LanguageTypeSetting, Asset);

// A row that lists device languages A and B gives its Key for either, and an empty string for C.
// LanguageManager chooses a row for the device by testing this result for emptiness, so a row
// whose Key is empty is passed over there.
std::string LanguageInfo::GetKey(SystemLanguage language) const {
    return std::ranges::count(Languages, language) > 0 ? Key : std::string();
}

void LanguageInfo::Reflect(TypeBuilder<LanguageInfo>& type) {
    type.Field("Key", &LanguageInfo::Key)
        .Field("Languages", &LanguageInfo::Languages)
        .Field("Voice", &LanguageInfo::Voice)
        .Field("Path", &LanguageInfo::Path)
        .Field("RelateSheetName", &LanguageInfo::RelateSheetName)
        .Field("DisplayName", &LanguageInfo::DisplayName);
}

void LanguageSetting::Reflect(TypeBuilder<LanguageSetting>& type) {
    type.Field("SpreadsheetID", &LanguageSetting::SpreadsheetID)
        .Field("DefaultLanguage", &LanguageSetting::DefaultLanguage)
        .Field("OSSetting", &LanguageSetting::OSSetting)
        .Field("VoiceSheetName", &LanguageSetting::VoiceSheetName)
        .Field("Infos", &LanguageSetting::Infos);
}

void LanguageTypeSetting::Reflect(TypeBuilder<LanguageTypeSetting>& type) {
    type.Field("Message", &LanguageTypeSetting::Message).Field("Font", &LanguageTypeSetting::Font);
}

void LanguagePair::Reflect(TypeBuilder<LanguagePair>& type) {
    type.Field("Singular", &LanguagePair::Singular).Field("Plural", &LanguagePair::Plural);
}

}  // namespace Marlo::Languages
