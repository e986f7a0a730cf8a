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
        const auto parse = [](std::string_view text) {
            std::optional<Json> values = Json::TryParse(text);
            return values && values->IsObject() ? values : std::nullopt;
        };
        const std::optional<std::string> text = m_file.Read([&](std::string_view fresh) { return !!parse(fresh); });
        if (std::optional<Json> values = text ? parse(*text) : std::nullopt) {
            m_values = std::move(*values);
            return;
        }
        if (!m_file.Exists()) {
            return;  // Only a fresh copy was there, which a machine's crash cut short before the first file was on
                     // disk.
        }
        m_isBadFileInTheWay = true;
        MoveBadFileAside();
    }

    ~Store() override { Save(); }

    void OnPhase(Phase phase) override {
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
    }

    const Json& Values() const { return m_values; }

    /// An unchanged value writes nothing.
    void Set(std::string_view key, Json value) {
        if (const Json* kept = m_values.Find(key); !kept || !(*kept == value)) {
            Edit().Set(key, std::move(value));
        }
    }

    Json& Edit() {
        m_isChanged = true;
        return m_values;
    }

    void Save() {
        if (m_isChanged && MoveBadFileAside()) {
            m_isChanged = false;
            RunLogged(nullptr, [this] { m_file.Write(m_values.Dump()); });
        }
    }

private:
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
    Json m_values = Json::Members();
    bool m_isChanged = false;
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

}  // namespace Engine::Preferences
