#pragma once

#include <map>

#include "framework/logging/Logger.h"
#include "framework/singletons/ScriptableSingleton.h"

/// Logger settings with a colour and a switch for each filter, which can be kept in the preferences.
class LoggerSettings : public Orvin::OrvinScriptableSingleton<LoggerSettings>, public ILoggerSettings {
public:
    static constexpr std::string_view GameCacheKey = "Logger.Filter";

    struct Info {
        /// Stored as {"r", "g", "b", "a"}.
        struct Tint : Engine::Color {
            static void Reflect(Engine::TypeBuilder<Tint>& type);
        };

        int m_filter = 0;
        Tint Color{Engine::Color::White()};
        bool Enabled = false;

        int Filter() const { return m_filter; }
        static void Reflect(Engine::TypeBuilder<Info>& type);
    };

    struct FilterSet {
        std::optional<std::vector<Info>> Infos;

        static void Reflect(Engine::TypeBuilder<FilterSet>& type);
    };

    /// Filters that are switched together.
    struct LogGroupModel {
        std::string LogGroup;
        std::string LogTypeName;  ///< The class that declares the filters, such as `LogType`.
        std::map<int, std::string> Fields;

        /// Takes the members that are whole numbers as filters. An id keeps its first name.
        void AddFields(const Engine::Json::Members& fields);
        static void Reflect(Engine::TypeBuilder<LogGroupModel>& type);
    };

    int FontSize = 14;
    std::vector<LogGroupModel> GroupModels;
    bool OverrideEnabled = true;  ///< False silences every filter.

    /// Makes the settings asset the logger's, with the stored filters.
    void Setup();
    /// Takes the stored list of filters. Lookups go on as before until the asset is loaded again.
    void LoadFilter();
    void SaveFilter() const;

    /// An unknown filter is white and disabled.
    Info GetInfo(int filter) const;
    void SetInfo(const Info& info, bool save);
    void SetEnabled(int filter, bool isEnabled, bool save);
    /// Switches every filter of every group.
    void SetEnabled(bool isEnabled, bool save);

    bool IsEnabled(int filter) const override { return OverrideEnabled && GetInfo(filter).Enabled; }
    std::string GetColorHex(int filter) const override;
    int GetFontSize() const override { return FontSize; }

    void OnLoaded() override;
    static void Reflect(Engine::TypeBuilder<LoggerSettings>& type);

private:
    std::vector<Info> m_infos;
    std::map<int, Info> m_infoDict;
};
