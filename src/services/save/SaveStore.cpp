#include "services/save/SaveStore.h"

#include "framework/util/StringHelper.h"

namespace Marlo::Common {
namespace {

template <class Entry, class T>
T ValueOf(const std::vector<Entry>& entries, std::string_view key, T fallback) {
    const auto found = std::ranges::find(entries, key, &Entry::Key);
    return found == entries.end() ? std::move(fallback) : found->Value;
}

}  // namespace

REGISTER_TYPE(SaveSetting, Asset);
REGISTER_TYPE(SaveStoreListener, Component);

void SaveSetting::OnLoaded() {
    const auto isAllowed = [](char character) { return character == ' ' || (character >= 'A' && character <= 'Z'); };
    if (CodeWord.size() != CODE_WORD_LENGTH || !std::ranges::all_of(CodeWord, isAllowed)) {
        throw ContentError(fmt::format("CodeWord must be {} capitals and spaces", CODE_WORD_LENGTH));
    }
}

void SaveStore::Document::Reflect(TypeBuilder<Document>& type) {
    type.Field("StringData", &Document::StringData)
        .Field("IntData", &Document::IntData)
        .Field("FloatData", &Document::FloatData)
        .Field("BoolData", &Document::BoolData);
}

std::string SaveStore::Scramble(std::string_view text, std::string_view codeWord) {
    std::u16string units = StringHelper::ToUtf16(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] ^= codeWord[i % codeWord.size()];
    }
    return StringHelper::ToUtf8(units);
}

SaveStore::SaveStore() : m_codeWord(SaveSetting::I().CodeWord) {
    if (std::error_code ignored; !std::filesystem::exists(File(), ignored)) {
        Write();
        return;
    }
    try {
        m_document = FromJson<Document>(Json::Parse(Scramble(Files::Read(File()).value_or(""), m_codeWord)));
    } catch (const std::runtime_error& error) {
        Log::Write(LogLevel::Exception,
                   fmt::format("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : {}", error.what()));
        MoveBadFileAside();
        Write();
    }
}

std::string SaveStore::GetString(std::string_view key, std::string fallback) const {
    return ValueOf(m_document.StringData, key, std::move(fallback));
}

int SaveStore::GetInt(std::string_view key, int fallback) const { return ValueOf(m_document.IntData, key, fallback); }

float SaveStore::GetFloat(std::string_view key, float fallback) const {
    return ValueOf(m_document.FloatData, key, fallback);
}

bool SaveStore::GetBool(std::string_view key, bool fallback) const {
    return ValueOf(m_document.BoolData, key, fallback);
}

bool SaveStore::HasKey(std::string_view key) const {
    const auto isIn = [key](const auto& entries) {
        return std::ranges::any_of(entries, [key](const auto& entry) { return entry.Key == key; });
    };
    return isIn(m_document.StringData) || isIn(m_document.IntData) || isIn(m_document.FloatData) ||
           isIn(m_document.BoolData);
}

template <class T>
void SaveStore::Set(std::vector<Entry<T>>& entries, std::string_view key, T value) {
    if (std::ranges::count(entries, key, &Entry<T>::Key) == 0) {
        entries.push_back({std::string(key)});
    }
    for (Entry<T>& entry : entries) {
        if (entry.Key == key) {
            entry.Value = value;
        }
    }
    Write();
}

void SaveStore::SetString(std::string_view key, std::string value) {
    Set(m_document.StringData, key, std::move(value));
}

void SaveStore::SetInt(std::string_view key, int value) { Set(m_document.IntData, key, value); }

void SaveStore::SetFloat(std::string_view key, float value) { Set(m_document.FloatData, key, value); }

void SaveStore::SetBool(std::string_view key, bool value) { Set(m_document.BoolData, key, value); }

void SaveStore::DeleteKey(std::string_view key) {
    const auto hasKey = [key](const auto& entry) { return entry.Key == key; };
    std::erase_if(m_document.StringData, hasKey);
    std::erase_if(m_document.IntData, hasKey);
    std::erase_if(m_document.FloatData, hasKey);
    std::erase_if(m_document.BoolData, hasKey);
    Write();
}

void SaveStore::Write() const {
    try {
        if (m_isWritable) {
            // What the save refers to, such as a painted picture, must be on disk before the save is.
            Files::AwaitWrites();
            Files::Replace(File(), Scramble(ToJson(m_document).Dump(), m_codeWord));
        }
    } catch (const std::system_error& error) {
        Log::Error("The game could not be saved. {}", error.what());
    }
}

void SaveStore::MoveBadFileAside() {
    std::error_code error;
    Path aside = File().string() + ".bad";
    for (int number = 2; std::filesystem::exists(aside, error); ++number) {
        aside = fmt::format("{}.bad{}", File().string(), number);
    }
    std::filesystem::rename(File(), aside, error);
    if (error) {
        m_isWritable = false;
        Log::Error("The save file could not be moved aside, so nothing will be saved. {}", error.message());
    }
}

void SaveStoreListener::OnCreate() {
    struct First {
        Ref<SaveStoreListener> listener;
    };
    Ref<SaveStoreListener>& first = Runtime::Service<First>().listener;
    if (first) {
        Remove();
    } else {
        first = this;
        Scenes::KeepAcrossLoads(Owner());
    }
}

}  // namespace Marlo::Common
