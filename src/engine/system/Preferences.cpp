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
        const std::optional<std::string> text = Files::Read(m_file);
        if (!text) {
            return;
        }
        if (const std::optional<Json> values = Json::TryParse(*text); values && values->IsObject()) {
            m_values = *values;
            return;
        }
        const Path aside = m_file.string() + ".bad";
        Log::Warning("The preferences cannot be read and start anew; the file is kept as {}", aside.string());
        std::error_code ignored;
        std::filesystem::rename(m_file, aside, ignored);
    }

    ~Store() override { Save(); }

    void OnPhase(Phase phase) override {
        if (phase == Phase::Destroy) {
            Save();
        }
    }

    const Json& Values() const { return m_values; }

    Json& Edit() {
        m_isChanged = true;
        return m_values;
    }

    void Save() {
        if (std::exchange(m_isChanged, false)) {
            RunLogged(nullptr, [this] { Files::Replace(m_file, m_values.Dump()); });
        }
    }

private:
    Path m_file = Files::DataFolder() / "preferences.json";
    Json m_values = Json::Members();
    bool m_isChanged = false;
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

void SetString(std::string_view key, std::string value) { Store::Get().Edit().Set(key, std::move(value)); }

void SetInt(std::string_view key, int value) { Store::Get().Edit().Set(key, value); }

void SetFloat(std::string_view key, float value) { Store::Get().Edit().Set(key, value); }

void DeleteKey(std::string_view key) { Store::Get().Edit().Erase(key); }

void DeleteAll() { Store::Get().Edit() = Json::Members(); }

void Save() { Store::Get().Save(); }

}  // namespace Engine::Preferences
