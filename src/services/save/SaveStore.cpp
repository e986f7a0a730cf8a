/*
 * Keeps the whole save file in memory as four lists of keys and values, and writes all of it again
 * when a value changes. Getters read memory alone; setters and `DeleteKey` end in `Write`, which
 * adds a checksum, scrambles the text and passes it to `m_file`. At start the constructor reverses
 * this through `Read`, and a file that fails is moved aside before a new one is written. Failures
 * to save are kept as state and logged by `TellFailure` when that state changes, so callers get no
 * exception for a disk error.
 */
#include "services/save/SaveStore.h"

#include "engine/system/Checksums.h"
#include "framework/util/StringHelper.h"
#include "services/save/SaveRecords.h"

namespace Marlo::Common {
namespace {

// The first entry with the key wins. The fallback is given only when the key is absent, not when
// its value is empty or zero.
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

// The checksum is taken over the JSON of this record, so another name or a further list here would
// make existing files fail it. `Read` expects the same four names.
void SaveStore::Document::Reflect(TypeBuilder<Document>& type) {
    type.Field("StringData", &Document::StringData)
        .Field("IntData", &Document::IntData)
        .Field("FloatData", &Document::FloatData)
        .Field("BoolData", &Document::BoolData);
}

// XOR undoes itself, so the same call scrambles and unscrambles: '{' (0x7B) with 'A' (0x41) gives
// 0x3A, and that with 'A' gives '{' again. The word must not be empty, because of the modulo. Its
// letters and spaces lie below 0x80, so only the low seven bits of a unit change; surrogates stay
// surrogates, and the text survives the way through UTF-8.
std::string SaveStore::Scramble(std::string_view text, std::string_view codeWord) {
    std::u16string units = StringHelper::ToUtf16(text);
    for (std::size_t i = 0; i < units.size(); ++i) {
        units[i] ^= codeWord[i % codeWord.size()];
    }
    return StringHelper::ToUtf8(units);
}

SaveStore::SaveStore() : m_codeWord(SaveSetting::I().CodeWord) {
    if (Files::IsForbidden(File())) {
        // What it holds may be whole: it is the player's to give the game back.
        Log::Error("The save file {} cannot be read, so it is left as it is and nothing is saved", File().string());
        m_isForbidden = m_isFailing = true;
        m_writeFailure = "the save file cannot be read";
        return;
    }
    try {
        // Turns the throw of `Read` into a yes or no, the form in which `m_file` takes its test.
        const auto isWhole = [this](std::string_view text) {
            try {
                Read(Scramble(text, m_codeWord));
                return true;
            } catch (const std::exception&) {
                return false;
            }
        };
        if (const std::optional<std::string> text = m_file.Exists() ? m_file.Read(isWhole) : std::nullopt) {
            m_document = Read(Scramble(*text, m_codeWord));
            return;
        }
        // None yet, or only a fresh copy that a machine's crash cut short before the first save was on disk.
        if (m_file.Exists()) {
            throw std::runtime_error("the file cannot be read");
        }
    } catch (const std::exception& error) {
        Log::Write(LogLevel::Exception,
                   fmt::format("SAVE FILE IN WRONG FORMAT, CREATING NEW SAVE FILE : {}", error.what()));
        // `m_document` is still empty here, as it is assigned only after a complete read. The flag
        // makes the `Write` below move the old file away first.
        m_isBadFileInTheWay = true;
    }
    Write();
}

SaveStore::Document SaveStore::Read(std::string_view text) {
    const Json json = Json::Parse(text);
    // Each member is checked by hand, since reading a record passes over what it does not know.
    static constexpr std::array LISTS{"StringData", "IntData", "FloatData", "BoolData"};
    if (!json.IsObject() || json.AsObject().size() != LISTS.size()) {
        throw std::runtime_error("the document does not hold its four lists");
    }
    for (const char* list : LISTS) {
        const Json* entries = json.Find(list);
        if (!entries || !entries->IsArray()) {
            throw std::runtime_error(fmt::format("the document has no list \"{}\"", list));
        }
        for (const Json& entry : entries->AsArray()) {
            if (!entry.IsObject() || entry.AsObject().size() != 2 || !entry.Find("Key") || !entry.Find("Value")) {
                throw std::runtime_error(fmt::format("an entry of \"{}\" is not a key and a value", list));
            }
        }
    }
    Document document = FromJson<Document>(json);

    const auto check = std::ranges::find(document.IntData, std::string_view(CHECK_KEY), &Entry<int>::Key);
    const bool isChecked = check != document.IntData.end();
    if (isChecked) {
        const int stored = check->Value;
        // `Write` takes the sum before it adds this entry, so the entry must be gone before the
        // sums are compared.
        document.IntData.erase(check);
        if (stored != Checksum(document)) {
            throw std::runtime_error("its checksum does not match");
        }
    }
    for (const Entry<std::string>& entry : document.StringData) {
        // A file from before the checksum can only be read strictly: a key out of place would lose its record.
        if (!CheckStoredRecord(entry.Key, entry.Value) && !isChecked) {
            throw std::runtime_error(fmt::format("the game keeps no record \"{}\"", entry.Key));
        }
    }
    if (!isChecked && (!document.IntData.empty() || !document.FloatData.empty() || !document.BoolData.empty())) {
        throw std::runtime_error("the game keeps no numbers or flags");
    }
    return document;
}

// The sum is kept as an `int` to fit the integer list. It may be negative, which does no harm, as
// it is only compared for equality.
int SaveStore::Checksum(const Document& document) { return static_cast<int>(Crc32(ToJson(document).Dump())); }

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
    // An unchanged value writes nothing.
    const auto isSame = [&](const Entry<T>& entry) { return entry.Key != key || entry.Value == value; };
    const bool isKept = std::ranges::count(entries, key, &Entry<T>::Key) > 0;
    // An owed write goes ahead even for an unchanged value, so setting the same value again also
    // retries a failed save.
    if (isKept && std::ranges::all_of(entries, isSame) && !IsWriteOwed()) {
        return;
    }
    if (!isKept) {
        entries.push_back({std::string(key)});
    }
    // If the key occurs more than once, all its entries get the value, so it does not matter which
    // one is read.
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
    if (!HasKey(key)) {
        if (IsWriteOwed()) {
            Write();
        }
        return;
    }
    // The lists are separate, so one key may stand in several of them; it is removed from all.
    const auto hasKey = [key](const auto& entry) { return entry.Key == key; };
    std::erase_if(m_document.StringData, hasKey);
    std::erase_if(m_document.IntData, hasKey);
    std::erase_if(m_document.FloatData, hasKey);
    std::erase_if(m_document.BoolData, hasKey);
    Write();
}

void SaveStore::Write() {
    if (m_isForbidden) {
        return;
    }
    // Only system errors are kept as a failure to save; other exceptions pass through. The values
    // stay in memory either way, so a later write carries them too.
    try {
        if (MoveBadFileAside()) {
            Document checked = m_document;
            checked.IntData.push_back({CHECK_KEY, Checksum(m_document)});
            // What the save refers to, such as a painted picture, must be on disk before the save is.
            Files::AwaitWrites();
            m_file.Write(Scramble(ToJson(checked).Dump(), m_codeWord));
            m_writeFailure.reset();
        } else {
            m_writeFailure = "the damaged file is in the way";
        }
    } catch (const std::system_error& error) {
        m_writeFailure = error.what();
    }
    TellFailure();
}

// Gives a write that is still owed one more try, and flushes again so that it is finished before
// the game ends.
void SaveStore::OnShutdown() {
    Flush();
    if (IsWriteOwed()) {
        Write();
        Flush();
    }
}

void SaveStore::OnPhase(Phase phase) {
    if (phase == Phase::Layout) {
        // A write can still fail after `Write` has returned, so the file's state is looked at
        // again in each layout phase.
        m_file.Step();
        TellFailure();
    }
}

// Logs only the changes: ten failed saves in a row give one error, and the next good one gives one
// line of relief. A failed write takes precedence over a failed sync.
void SaveStore::TellFailure() {
    const std::optional<std::string>& failure = m_writeFailure ? m_writeFailure : m_file.SyncFailure();
    if (!failure) {
        if (std::exchange(m_isFailing, false)) {
            Log::Info("The game is saved again");
        }
    } else if (!std::exchange(m_isFailing, true)) {
        Log::Error("The game could not be saved. {}", *failure);
    }
}

// Nothing is written here, and the values in memory stay. If the move fails, the flag remains and
// the next `Write` tries again.
void SaveStore::KeepDamagedFile(std::string_view problem) {
    Log::Write(LogLevel::Exception, fmt::format("The saved progress is damaged, and the file is kept: {}", problem));
    m_isBadFileInTheWay = true;
    MoveBadFileAside();
}

std::optional<Path> SaveStore::TakeDamagedCopy() {
    // The copy is tested first, so that asking before there is one does not use up the single
    // telling. A further damaged file resets `m_isDamageTold` and is told again.
    if (!m_damagedCopy || std::exchange(m_isDamageTold, true)) {
        return std::nullopt;
    }
    return m_damagedCopy;
}

std::optional<Path> SaveStore::TakeForbiddenFile() {
    if (!m_isForbidden || std::exchange(m_isForbiddenTold, true)) {
        return std::nullopt;
    }
    return File();
}

// True when the way is free for writing. The flag falls only after the move has succeeded, so a
// damaged file is not written over. A failure sets `m_isFailing` as it logs, which keeps
// `TellFailure` from reporting it twice.
bool SaveStore::MoveBadFileAside() {
    if (!m_isBadFileInTheWay) {
        return true;
    }
    try {
        m_damagedCopy = m_file.MoveAside();
        m_isDamageTold = false;
        m_isBadFileInTheWay = false;
        Log::Warning("The damaged save file is kept as {}", m_damagedCopy->string());
    } catch (const std::system_error& error) {
        if (!std::exchange(m_isFailing, true)) {
            Log::Error("The save file could not be moved aside, so nothing is saved over it. {}", error.what());
        }
    }
    return !m_isBadFileInTheWay;
}

// The first listener is remembered in a runtime service and its owner outlives scene loads. A
// later one, as when its scene is loaded again, removes itself, so that only one remains.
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
