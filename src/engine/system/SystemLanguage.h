#pragma once

#include <string_view>

#include "engine/core/EnumInfo.h"

namespace Engine {

/// The language that the device is set to.
enum class SystemLanguage {
    Unknown,
    English,
    Chinese,  ///< With no word on the script.
    ChineseSimplified,
    ChineseTraditional,
    Japanese,
    Korean,
    French,
    German,
    Italian,
    Portuguese,
    Russian,
    Spanish,
};
REFLECT_ENUM(SystemLanguage, Unknown, English, Chinese, ChineseSimplified, ChineseTraditional, Japanese, Korean, French,
             German, Italian, Portuguese, Russian, Spanish)

/// The language of a locale such as ("zh", "TW"); the country may be empty.
SystemLanguage LanguageOfLocale(std::string_view language, std::string_view country);

}  // namespace Engine
