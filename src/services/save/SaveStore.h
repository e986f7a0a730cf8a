#pragma once

#include "framework/singletons/ScriptableSingleton.h"
#include "services/Marlo.h"

namespace Marlo::Common {

class SaveSetting : public OrvinScriptableSingleton<SaveSetting> {
public:
    static constexpr std::size_t CODE_WORD_LENGTH = 39;

    /// Scrambles the save file, so changing it makes existing saves unreadable. Capitals and spaces only.
    std::string CodeWord = "THE TIDE GOES OUT AND THE COLOURS BLOOM";

    void OnLoaded() override;
    static void Reflect(TypeBuilder<SaveSetting>& type) { type.Field("CodeWord", &SaveSetting::CodeWord); }
};

/// The save file: texts, integers, floats and flags by key, as one scrambled JSON document.
///
/// It is read on first use, and every change writes all of it, with a checksum that older readers ignore. A change is
/// on the file system before it returns, and on disk some frames later (`Files::DurableFile`). A write that fails
/// leaves the old file whole, and until one works every save, changed or not, and the end of the run write again. A
/// file that cannot be read whole is damage: it is kept aside, under a name that no later damage takes, before anything
/// is written, and the game starts anew. A file that this user may not open is not damage: it is left as it is, and
/// nothing is written for the rest of the run.
class SaveStore : public System {
public:
    /// The integer entry that holds the checksum. It is added on writing and taken out on reading.
    static constexpr const char* CHECK_KEY = "SaveCheck";

    static SaveStore& Get() { return Runtime::Service<SaveStore>(); }
    static Path File() { return Files::DataFolder() / "saveData.txt"; }
    /// Its own inverse.
    static std::string Scramble(std::string_view text, std::string_view codeWord);

    SaveStore();

    std::string GetString(std::string_view key, std::string fallback = {}) const;
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    bool GetBool(std::string_view key, bool fallback = false) const;
    bool HasKey(std::string_view key) const;

    void SetString(std::string_view key, std::string value);
    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetBool(std::string_view key, bool value);
    void DeleteKey(std::string_view key);

    void Write();
    /// Waits until every change is on disk.
    void Flush() { m_file.Flush(); }

    void OnPhase(Phase phase) override;
    /// Writes once more if a write is owed.
    void OnShutdown() override;

    /// Keeps the file as it is on disk aside as damaged, for damage that only the game can see, such as a step that
    /// its story does not have. What is in memory stays.
    void KeepDamagedFile(std::string_view problem);
    /// Where the damaged file of this run was kept, once; none when there was none, or while it is still in the way.
    std::optional<Path> TakeDamagedCopy();
    /// Where the file is that could not be opened, once; none when it could.
    std::optional<Path> TakeForbiddenFile();
    /// Whether the last change, or the last time it went on disk, failed.
    bool IsFailing() const { return m_isFailing; }

private:
    template <class T>
    struct Entry {
        std::string Key;
        T Value{};

        static void Reflect(TypeBuilder<Entry>& type) { type.Field("Key", &Entry::Key).Field("Value", &Entry::Value); }
    };

    struct Document {
        std::vector<Entry<std::string>> StringData;
        std::vector<Entry<int>> IntData;
        std::vector<Entry<float>> FloatData;
        std::vector<Entry<bool>> BoolData;

        static void Reflect(TypeBuilder<Document>& type);
    };

    /// Throws for anything but a whole document that the game wrote.
    static Document Read(std::string_view text);
    static int Checksum(const Document& document);
    template <class T>
    void Set(std::vector<Entry<T>>& entries, std::string_view key, T value);
    /// Whether the file does not hold what is in memory, since a write or its sync failed.
    bool IsWriteOwed() const { return m_writeFailure || m_file.SyncFailure(); }
    /// False while a damaged file cannot be moved out of the way.
    bool MoveBadFileAside();
    /// Logs a failure of the last change or of its sync once, and the first write that works after it.
    void TellFailure();

    std::string m_codeWord;
    Files::DurableFile m_file{File()};
    Document m_document;
    std::optional<std::string> m_writeFailure;
    bool m_isBadFileInTheWay = false;
    std::optional<Path> m_damagedCopy;
    bool m_isDamageTold = false;
    bool m_isForbidden = false;
    bool m_isForbiddenTold = false;
    bool m_isFailing = false;
};

/// Writes the save file again when the game quits, pauses or changes focus. Only the first one stays.
class SaveStoreListener : public Component {
protected:
    void OnCreate() override;
    void OnApplicationQuit() override { SaveStore::Get().Write(); }
    void OnApplicationPause(bool) override { SaveStore::Get().Write(); }
    void OnApplicationFocus(bool) override { SaveStore::Get().Write(); }
};

}  // namespace Marlo::Common
