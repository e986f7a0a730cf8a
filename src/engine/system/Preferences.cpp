#include "engine/system/Preferences.h"

#include "engine/core/Json.h"
#include "engine/core/Log.h"
#include "engine/core/Runtime.h"

namespace Engine::Preferences {
namespace {

class Store : public System {
public:
    static Store& Get() { return Runtime::Service<Store>(); }

    Store() {
        if (!m_file.Exists()) {
            return;
        }
        std::error_code unknown;
        if (const std::uintmax_t size = std::filesystem::file_size(m_file.File(), unknown);
            !unknown && size > LARGEST_FILE && !m_file.HasFreshCopy()) {
            Log::Warning("{} holds {} bytes, far more than the game writes, and is not read", m_file.File().string(),
                         size);
            m_isBadFileInTheWay = true;
            MoveBadFileAside();
        } else if (m_file.HasFreshCopy()) {
            // A killed run left it, and telling whether it is whole takes reading it; that is seldom.
            const std::optional<std::string> text = m_file.Read([](std::string_view fresh) { return !!Parse(fresh); });
            Adopt(text ? Parse(*text) : std::nullopt);
        } else {
            m_parsed =
                Background::Run([text = Files::Read(m_file.File())] { return text ? Parse(*text) : std::nullopt; });
        }
    }

    ~Store() override { Save(); }

    void OnPhase(Phase phase) override {
        if (m_parsed.valid()) {
            return;  // The file is not taken in before it is first used.
        }
        if (phase == Phase::Layout) {
            m_file.Step();
            if (m_file.SyncFailure() && !std::exchange(m_isSyncFailureLogged, true)) {
                Log::Error("{}", *m_file.SyncFailure());
            } else if (!m_file.SyncFailure()) {
                m_isSyncFailureLogged = false;
            }
        } else if (phase == Phase::Destroy) {
            Save();
        }
    }
    void OnShutdown() override {
        Save();
        m_file.Flush();
        if (IsWriteOwed()) {
            m_isChanged = true;
            Save();
            m_file.Flush();
        }
    }

    const Json& Values() {
        TakeIn();
        return m_values;
    }

    /// An unchanged value writes nothing, unless the file does not hold what is here since a write failed.
    void Set(std::string_view key, Json value) {
        if (const Json* kept = Values().Find(key); !kept || !(*kept == value) || IsWriteOwed()) {
            Edit().Set(key, std::move(value));
        }
    }

    Json& Edit() {
        TakeIn();
        m_isChanged = true;
        return m_values;
    }

    void Save() {
        TakeIn();
        if (m_isChanged && MoveBadFileAside()) {
            m_isChanged = false;
            try {
                m_file.Write(m_values.Dump());
                m_isWriteFailed = false;
            } catch (const std::exception& error) {
                // Said once; the next change, or the end of the run, tries again.
                if (!std::exchange(m_isWriteFailed, true)) {
                    Log::Error("The preferences could not be saved: {}", error.what());
                }
            }
        }
    }

private:
    bool IsWriteOwed() const { return m_isWriteFailed || m_file.SyncFailure(); }

    /// Far more than the game writes, and more than it can read in a frame's time.
    static constexpr std::uintmax_t LARGEST_FILE = 1 << 20;

    static std::optional<Json> Parse(std::string_view text) {
        std::optional<Json> values = text.size() <= LARGEST_FILE ? Json::TryParse(text) : std::nullopt;
        return values && values->IsObject() ? values : std::nullopt;
    }

    /// What the worker parsed, on the main thread.
    void TakeIn() {
        if (m_parsed.valid()) {
            Adopt(m_parsed.get());
            m_parsed = {};
        }
    }

    void Adopt(std::optional<Json> values) {
        if (values) {
            m_values = std::move(*values);
        } else if (m_file.Exists()) {  // Else only a fresh copy was there, which a machine's crash cut short before
                                       // the first file was on disk.
            m_isBadFileInTheWay = true;
            MoveBadFileAside();
        }
    }

    /// A file that cannot be read is kept, and nothing is written over it until it has been moved out of the way.
    bool MoveBadFileAside() {
        if (!m_isBadFileInTheWay) {
            return true;
        }
        try {
            const Path aside = m_file.MoveAside();
            m_isBadFileInTheWay = false;
            Log::Warning("The preferences cannot be read and start anew; the file is kept as {}", aside.string());
        } catch (const std::system_error& error) {
            if (!std::exchange(m_isStuckLogged, true)) {
                Log::Error("The preferences cannot be read, nor moved aside, so they are not saved: {}", error.what());
            }
        }
        return !m_isBadFileInTheWay;
    }

    Files::DurableFile m_file{Files::DataFolder() / "preferences.json"};
    Background::Future<std::optional<Json>> m_parsed;  ///< Parsed on a worker from the start, until first used.
    Json m_values = Json::Members();
    bool m_isChanged = false;
    bool m_isWriteFailed = false;  ///< The last write failed, so the file does not hold what is here.
    bool m_isBadFileInTheWay = false;
    bool m_isStuckLogged = false;
    bool m_isSyncFailureLogged = false;
};

}  // namespace

std::string GetString(std::string_view key, std::string fallback) {
    const Json& value = Store::Get().Values()[key];
    return value.IsString() ? value.AsString() : fallback;
}

int GetInt(std::string_view key, int fallback) {
    const Json& value = Store::Get().Values()[key];
    return value.IsInteger() ? static_cast<int>(value.AsInteger()) : fallback;
}

float GetFloat(std::string_view key, float fallback) {
    const Json& value = Store::Get().Values()[key];
    return value.IsNumber() ? value.AsFloat() : fallback;
}

bool HasKey(std::string_view key) { return Store::Get().Values().Find(key) != nullptr; }

void SetString(std::string_view key, std::string value) { Store::Get().Set(key, std::move(value)); }

void SetInt(std::string_view key, int value) { Store::Get().Set(key, value); }

void SetFloat(std::string_view key, float value) { Store::Get().Set(key, value); }

void DeleteKey(std::string_view key) {
    if (HasKey(key)) {
        Store::Get().Edit().Erase(key);
    }
}

void DeleteAll() { Store::Get().Edit() = Json::Members(); }

void Save() { Store::Get().Save(); }

void ReadAhead() { Store::Get(); }

}  // namespace Engine::Preferences
