#pragma once

#include <unordered_map>
#include <unordered_set>

#include "framework/csv/CsvReader.h"
#include "framework/singletons/Singleton.h"
#include "services/language/LanguageSetting.h"

namespace Marlo::Languages {

/// Raised on `DomainEvents` whenever a language's table has been loaded.
struct LanguageEvent {
    std::shared_ptr<Engine::Font> Font;
};

/// Holds the current language, and looks up its texts. The tables are loaded on first need.
class LanguageManager : public Singleton<LanguageManager> {
public:
    static constexpr const char* PREFIX_NPC = "NPC";
    static constexpr const char* PREFIX_PUZZLE = "Puzzle";
    static constexpr const char* PREFIX_HINT = "Hint";
    static constexpr const char* PREFIX_QUOTE = "Quote";
    static constexpr const char* PREFIX_ITEM = "Item";

    const std::string& Language() const { return m_language; }
    VoiceType Voice() const { return m_voice; }
    const std::string& DisplayName() const { return m_displayName; }
    const std::shared_ptr<Engine::Font>& Font() const { return m_font; }

    /// Empty for an unknown key.
    std::string GetMessage(const std::string& key);
    /// The voice of an on-screen text; empty when it has none.
    std::string GetVoiceKey(const std::string& key);
    /// For how many seconds an on-screen text is shown; 0 when that is not given.
    float GetOSTime(const std::string& key);

    std::string GetItemTitleMessage(std::string_view key);
    static std::string GetItemDescKey(std::string_view key);
    std::string GetItemDescMessage(std::string_view key) { return GetMessage(GetItemDescKey(key)); }
    static std::string GetHintKey(std::string_view type, std::string_view value);

    /// Saves the choice and loads its table, unless it is the current one. An unknown or empty key gives the default.
    void ChangeLanguage(std::string key);
    void ChangeLanguage(SystemLanguage language);
    /// Loads the current language's table again.
    void Reset();

private:
    static constexpr const char* FIRST_LANGUAGE = "ChineseSimplified";

    void ReadMessages(const TextAsset& table);
    void LoadOSTable();
    /// The rows of a shipped table. One that cannot be read as written, or is empty, is named in an error once.
    std::vector<CsvReader::Row> ReadTable(const TextAsset& table);

    std::string m_language = FIRST_LANGUAGE;
    VoiceType m_voice = VoiceType::ZH;
    std::string m_displayName;
    std::shared_ptr<Engine::Font> m_font;
    std::string m_defaultKey = FIRST_LANGUAGE;
    std::unordered_map<std::string, std::string> m_messages;
    std::unordered_map<std::string, std::string> m_voices;
    std::unordered_map<std::string, float> m_times;
    std::unordered_set<std::string> m_toldTables;  ///< Each table is read again while the map that it fills is empty.
    bool m_isLoading = false;
};

}  // namespace Marlo::Languages
