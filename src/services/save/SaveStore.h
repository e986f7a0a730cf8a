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
/// It is read on first use, and every change writes all of it. A write that fails is logged and leaves the old
/// file whole. A file that cannot be understood is moved aside, and the game starts anew.
class SaveStore {
public:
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

    void Write() const;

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

    template <class T>
    void Set(std::vector<Entry<T>>& entries, std::string_view key, T value);
    void MoveBadFileAside();

    std::string m_codeWord;
    Document m_document;
    bool m_isWritable = true;  ///< False when a bad file could not be moved out of the way.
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
