/*
 * Looks up texts, voices and display seconds by key, in maps that are filled from CSV tables when
 * a lookup finds them empty. Changing the language saves the key and runs Reset, which finds the
 * language's row in the settings, loads its table and font, and then raises LanguageEvent. For a
 * language without a row, Reset goes back through ChangeLanguage with the default, so the two can
 * call each other.
 */
#include "services/language/LanguageManager.h"

#include <charconv>

#include "framework/csv/CsvReader.h"
#include "framework/extensions/ListExtensions.h"
#include "framework/util/StringHelper.h"
#include "services/GameLinks.h"
#include "services/events/DomainEvents.h"
#include "services/save/DeviceCacher.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Languages {
namespace {

template <class T>
T ValueOrDefault(const std::unordered_map<std::string, T>& map, const std::string& key) {
    // A miss adds no entry. An empty map has to stay empty, since that is what makes the getters
    // load its table.
    const auto found = map.find(key);
    return found == map.end() ? T() : found->second;
}

/// 0 unless the whole cell is a finite number.
float ParseSeconds(std::string_view cell) {
    cell = StringHelper::Trim(cell);
    float seconds = 0;
    // "1.5" gives 1.5, but in "1.5s" the parse stops at the s, short of the end, and the result is
    // 0. "inf" is parsed to its end, hence the isfinite test.
    const bool isNumber = std::from_chars(cell.begin(), cell.end(), seconds).ptr == cell.end();
    return isNumber && std::isfinite(seconds) ? seconds : 0;
}

}  // namespace

std::string LanguageManager::GetMessage(const std::string& key) {
    // A listener that hears of an empty table asks for its text at once, which must not load the table again.
    if (m_messages.empty() && !m_isLoading) {
        Reset();
    }
    return ValueOrDefault(m_messages, key);
}

std::string LanguageManager::GetVoiceKey(const std::string& key) {
    if (m_voices.empty()) {
        LoadOSTable();
    }
    return ValueOrDefault(m_voices, key);
}

float LanguageManager::GetOSTime(const std::string& key) {
    if (m_times.empty()) {
        LoadOSTable();
    }
    return ValueOrDefault(m_times, key);
}

std::string LanguageManager::GetItemTitleMessage(std::string_view key) {
    return GetMessage(fmt::format("{0}/{1}/Title", PREFIX_ITEM, key));
}

std::string LanguageManager::GetItemDescKey(std::string_view key) {
    return fmt::format("{0}/{1}/Desc", PREFIX_ITEM, key);
}

std::string LanguageManager::GetHintKey(std::string_view type, std::string_view value) {
    return fmt::format("{0}/{1}/{2}", PREFIX_HINT, type, value);
}

void LanguageManager::ChangeLanguage(std::string key) {
    if (key == m_language) {
        return;
    }
    m_language = key.empty() ? m_defaultKey : key;
    // An unknown key is saved here and then replaced: with "Xx" and the default "English", Reset
    // finds no row for "Xx" and calls back with "English", which is saved over it.
    DeviceCacher::SaveLanguage(std::move(key));
    Reset();
    GameLinks::Get().UpdateMenuTexts();
}

void LanguageManager::ChangeLanguage(SystemLanguage language) {
    const LanguageInfo* info =
        ExtensionMethods::Find(SettingManager::I().LanguageSetting().Infos,
                               [&](const LanguageInfo& row) { return !row.GetKey(language).empty(); });
    ChangeLanguage(info ? info->Key : m_defaultKey);
}

void LanguageManager::Reset() {
    m_messages.clear();
    const LanguageSetting& setting = SettingManager::I().LanguageSetting();
    const LanguageInfo* info =
        ExtensionMethods::Find(setting.Infos, [this](const LanguageInfo& row) { return row.Key == m_language; });
    if (!info) {
        // This ends the recursion. A default that has no row either is by then m_language, so
        // ChangeLanguage returns at once; with an empty default it falls back to m_defaultKey, and
        // the next Reset stops here.
        if (!setting.DefaultLanguage.empty() || m_language != m_defaultKey) {
            ChangeLanguage(setting.DefaultLanguage);
        }
        return;
    }

    m_defaultKey = setting.DefaultLanguage;
    m_voice = info->Voice;
    m_displayName = info->DisplayName;
    const auto type = Resources::Load<LanguageTypeSetting>(info->Path);
    // The voice and display name are already the new ones here, while the font is still the old
    // one. m_messages stays empty, so the next GetMessage tries the load again.
    if (!type || !type->Message) {
        return;
    }
    ReadMessages(*type->Message);
    m_font = type->Font;

    m_isLoading = true;
    // Raised last, so that a listener finds the new texts and font in place.
    RunLogged(this, [this] { DomainEvents::Raise(LanguageEvent{m_font}); });
    m_isLoading = false;
}

void LanguageManager::ReadMessages(const TextAsset& table) {
    for (const CsvReader::Row& row : ReadTable(table)) {
        if (row.size() < 2) {
            Log::Error("[LanguageManager] 資料有誤: {0}", row.front());
        } else if (!m_messages.emplace(row[0], row[1]).second) {
            Log::Error("[LanguageManager] Key重複: {0}", row.front());
        }
    }
}

std::vector<CsvReader::Row> LanguageManager::ReadTable(const TextAsset& table) {
    std::optional<CsvReader::Fault> fault;
    std::vector<CsvReader::Row> rows = CsvReader::ReadChecked(table.Text(), fault);
    // The insert stands last in the condition, so that only a faulty or empty table is remembered
    // as told.
    if ((fault || rows.empty()) && m_toldTables.insert(table.File()).second) {
        if (fault) {
            Log::Error("{}: line {}: {}, so that text is read to the end of its line", table.File(), fault->Line,
                       fault->Problem);
        } else {
            Log::Error("{}: the table is empty", table.File());
        }
    }
    return rows;
}

void LanguageManager::LoadOSTable() {
    m_voices.clear();
    const std::shared_ptr<TextAsset>& table = SettingManager::I().LanguageSetting().OSSetting;
    for (const CsvReader::Row& row : table ? ReadTable(*table) : std::vector<CsvReader::Row>()) {
        if (row.size() > 1 && !row[1].empty()) {
            m_voices.emplace(row[0], row[1]);
        }
        // The two columns are independent: "a,,2.5" adds only a time, "a,b" only a voice. Times
        // are not cleared above, and emplace leaves an entry that is already there.
        if (const float seconds = row.size() > 2 ? ParseSeconds(row[2]) : 0; seconds > 0) {
            m_times.emplace(row[0], seconds);
        }
    }
}

}  // namespace Marlo::Languages
