/*
 * Maps a locale's codes to a SystemLanguage by exact, case-sensitive match: ("zh", "TW") gives
 * ChineseTraditional, ("zh", "") gives Chinese, and ("EN", "US") gives Unknown.
 */
#include "engine/system/SystemLanguage.h"

#include <map>

namespace Engine {

SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country) {
    using enum SystemLanguage;
    // Only Chinese depends on the country, and any country but these three gives the simplified
    // script.
    if (language == "zh" && !country.empty()) {
        return country == "TW" || country == "HK" || country == "MO" ? ChineseTraditional : ChineseSimplified;
    }
    static const std::map<std::string_view, SystemLanguage> BY_CODE{
        {"de", German},   {"en", English}, {"es", Spanish},    {"fr", French},  {"it", Italian},
        {"ja", Japanese}, {"ko", Korean},  {"pt", Portuguese}, {"ru", Russian}, {"zh", Chinese},
    };
    const auto found = BY_CODE.find(language);
    return found != BY_CODE.end() ? found->second : Unknown;
}

}  // namespace Engine
