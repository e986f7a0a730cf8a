// What `marlo-bake check` asks of the language tables.

#include "engine/assets/ContentCheck.h"
#include "framework/csv/CsvReader.h"
#include "services/language/LanguageSetting.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Languages {
namespace {

constexpr std::string_view OPENING = "“";
constexpr std::string_view CLOSING = "”";

/// Empty when the text quotes as the game's texts do: with “ and ” in pairs, and, in English, the straight ' as the
/// apostrophe, so that no screen shows two kinds of quotation mark.
std::string_view QuotingProblemOf(std::string_view text, bool isEnglish) {
    if (text.find('"') != std::string_view::npos) {
        return "quotes with \", where the texts use “ and ”";
    }
    if (isEnglish && (text.find("‘") != std::string_view::npos || text.find("’") != std::string_view::npos)) {
        return "has ‘ or ’, where the English texts use '";
    }
    bool isOpen = false;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const bool isOpening = text.substr(at).starts_with(OPENING);
        if (isOpening || text.substr(at).starts_with(CLOSING)) {
            if (isOpening == isOpen) {
                return isOpen ? "opens a quotation inside another" : "closes a quotation that it did not open";
            }
            isOpen = isOpening;
        }
    }
    return isOpen ? "leaves a quotation open" : "";
}

void CheckQuoting(ContentCheck& check) {
    for (const LanguageInfo& info : SettingManager::I().LanguageSetting().Infos) {
        const auto type = Resources::Load<LanguageTypeSetting>(info.Path);
        if (!type || !type->Message) {
            continue;  // The load itself reports it.
        }
        std::optional<CsvReader::Fault> fault;
        for (const CsvReader::Row& row : CsvReader::ReadChecked(type->Message->Text(), fault)) {
            const std::string_view problem = row.size() < 2 ? "" : QuotingProblemOf(row[1], info.Key == "English");
            if (!problem.empty()) {
                check.Report(type->Message->File(), fmt::format("{}: {}", row[0], problem));
            }
        }
    }
}

}  // namespace

REGISTER_CONTENT_RULE(CheckQuoting);

}  // namespace Marlo::Languages
