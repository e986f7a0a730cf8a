/*
 * Keeps a colour and a switch for each log filter and supplies them to the logger. The list
 * `m_infos` is what gets reflected and stored, while `m_infoDict` is an index that `GetInfo` reads
 * and `OnLoaded` builds from the list. `Setup` brings in the stored list and then registers the
 * asset with `Logger`.
 */
#include "framework/logging/LoggerSettings.h"

#include "framework/storage/DeviceCache.h"

using namespace Orvin;

REGISTER_TYPE(LoggerSettings, Asset);

void LoggerSettings::Info::Tint::Reflect(TypeBuilder<Tint>& type) {
    type.Field("r", &Tint::r).Field("g", &Tint::g).Field("b", &Tint::b).Field("a", &Tint::a);
}

void LoggerSettings::Info::Reflect(TypeBuilder<Info>& type) {
    type.Field("m_filter", &Info::m_filter).Field("Color", &Info::Color).Field("Enabled", &Info::Enabled);
}

void LoggerSettings::FilterSet::Reflect(TypeBuilder<FilterSet>& type) { type.Field("Infos", &FilterSet::Infos); }

void LoggerSettings::LogGroupModel::Reflect(TypeBuilder<LogGroupModel>& type) {
    type.Field("LogGroup", &LogGroupModel::LogGroup)
        .Field("LogTypeName", &LogGroupModel::LogTypeName)
        .Field("Fields", &LogGroupModel::Fields);
}

// `m_infoDict` is left out because it can be rebuilt from `m_infos`.
void LoggerSettings::Reflect(TypeBuilder<LoggerSettings>& type) {
    type.Field("FontSize", &LoggerSettings::FontSize)
        .Field("GroupModels", &LoggerSettings::GroupModels)
        .Field("m_infos", &LoggerSettings::m_infos)
        .Field("OverrideEnabled", &LoggerSettings::OverrideEnabled);
}

void LoggerSettings::LogGroupModel::AddFields(const Json::Members& fields) {
    for (const auto& [name, value] : fields) {
        if (value.IsInteger()) {
            Fields.emplace(value.AsInteger(), name);
        }
    }
}

void LoggerSettings::Setup() {
    // Overrides whatever value the asset was loaded with, so a silenced asset speaks again after
    // `Setup`.
    OverrideEnabled = true;
    LoadFilter();
    Logger::Init(&I());
}

void LoggerSettings::LoadFilter() {
    // With nothing stored, or an entry without a list, the asset's own list stays. A stored empty
    // list does replace it.
    if (const auto stored = DeviceCache::Get<FilterSet>(GameCacheKey); stored && stored->Infos) {
        m_infos = *stored->Infos;
    }
}

void LoggerSettings::SaveFilter() const { DeviceCache::Set(GameCacheKey, FilterSet{m_infos}); }

LoggerSettings::Info LoggerSettings::GetInfo(int filter) const {
    const auto found = m_infoDict.find(filter);
    // The result is a copy, so a change to it counts only once it is passed to `SetInfo`.
    return found == m_infoDict.end() ? Info{filter} : found->second;
}

void LoggerSettings::SetInfo(const Info& info, bool save) {
    const auto listed = std::ranges::find(m_infos, info.Filter(), &Info::Filter);
    if (listed == m_infos.end()) {
        m_infos.push_back(info);
        m_infoDict.emplace(info.Filter(), info);
    } else {
        *listed = info;
        if (m_infoDict.contains(info.Filter())) {
            m_infoDict[info.Filter()] = info;
        }
    }
    if (save) {
        SaveFilter();
    }
}

void LoggerSettings::SetEnabled(int filter, bool isEnabled, bool save) {
    // Starting from the present entry keeps its colour. A filter unknown so far is added in white.
    Info info = GetInfo(filter);
    info.Enabled = isEnabled;
    SetInfo(info, save);
}

void LoggerSettings::SetEnabled(bool isEnabled, bool save) {
    for (const LogGroupModel& group : GroupModels) {
        for (const auto& [filter, name] : group.Fields) {
            // Saving is held back here so that the whole switch costs one write at the end, not
            // one for each filter.
            SetEnabled(filter, isEnabled, false);
        }
    }
    if (save) {
        SaveFilter();
    }
}

std::string LoggerSettings::GetColorHex(int filter) const {
    const Color32 color = Color32::From(GetInfo(filter).Color);
    // Two digits for each channel, with alpha last: a channel of 10 is written as "0A".
    return fmt::format("#{:02X}{:02X}{:02X}{:02X}", color.r, color.g, color.b, color.a);
}

void LoggerSettings::OnLoaded() {
    // Cleared first so that filters from an earlier load do not linger. If the list names a filter
    // twice, the first entry wins, the same one that `SetInfo` finds.
    m_infoDict.clear();
    for (const Info& info : m_infos) {
        m_infoDict.emplace(info.Filter(), info);
    }
}
