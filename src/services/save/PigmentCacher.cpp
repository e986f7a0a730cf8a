/*
 * Answers questions about pigments from the table of the story being played, and asks the notebook
 * through `GameLinks` which of them the player owns. The lookups go through `CurrentSetting`,
 * which changes tables when the mode changes. A colour or item that the table lacks gives a
 * neutral answer, never an error.
 */
#include "services/save/PigmentCacher.h"

#include "framework/extensions/ListExtensions.h"
#include "services/GameLinks.h"
#include "services/settings/SettingManager.h"

namespace Marlo::Common {

namespace {

struct PigmentState {
    FlowMode mode = FlowMode::Unknown;
    Ref<PigmentSetting> setting;
    PigmentColor currentColor = PigmentColor::Yellow;
    PigmentSetting none;  ///< Stands in until a story's table is loaded, so there are no pigments before it.
};

// The table is fetched only when the mode differs from that of the last call. A mode that is
// neither story warns once, at the change, and leaves the last story's table in use.
const PigmentSetting& CurrentSetting() {
    PigmentState& state = Runtime::Service<PigmentState>();
    const FlowMode mode = GameLinks::Get().CurrentMode();
    if (std::exchange(state.mode, mode) != mode) {
        if (mode == FlowMode::DLC) {
            state.setting = &SettingManager::I().PigmentSettingDLC();
        } else if (mode == FlowMode::Ingame) {
            state.setting = &SettingManager::I().PigmentSettingIngame();
        } else {
            Log::Warning("Current game flow mode is wrong");
        }
    }
    return state.setting ? *state.setting : state.none;
}

}  // namespace

REGISTER_TYPE(PigmentSetting, Asset);

void PigmentInfo::Reflect(TypeBuilder<PigmentInfo>& type) {
    type.Field("Key", &PigmentInfo::Key)
        .Field("Item", &PigmentInfo::Item)
        .Field("DrawColor", &PigmentInfo::DrawColor)
        .Field("NightDrawColor", &PigmentInfo::NightDrawColor)
        .Field("Cinema", &PigmentInfo::Cinema);
}

const PigmentInfo* PigmentSetting::GetInfo(PigmentColor color) const {
    return ExtensionMethods::Find(Infos, [color](const PigmentInfo& info) { return info.Key == color; });
}

void PigmentSetting::Reflect(TypeBuilder<PigmentSetting>& type) {
    type.Field("Infos", &PigmentSetting::Infos).Field("CinemaOrder", &PigmentSetting::CinemaOrder);
}

namespace PigmentCacher {

// Hands out a reference into the shared state, so callers both read and set the colour through it.
// It does not depend on the mode, and a change of story leaves it as it was.
PigmentColor& CurrentColor() { return Runtime::Service<PigmentState>().currentColor; }

const std::vector<PigmentColor>& CinemaOrder() { return CurrentSetting().CinemaOrder; }

bool HasPigment(PigmentColor color) {
    const PigmentInfo* info = CurrentSetting().GetInfo(color);
    return info && GameLinks::Get().HasItem(info->Item);
}

ColorSwitch ToColorSwitch() {
    using enum PigmentColor;
    // The values are matched to the fields of `ColorSwitch` by position alone. As all six are
    // bools, a changed order would still compile and show the wrong pigments.
    return {HasPigment(White),  HasPigment(Green), HasPigment(Blue),
            HasPigment(Yellow), HasPigment(Red),   HasPigment(Purple)};
}

Color GetDrawColor(PigmentColor color, PigmentType type) {
    const PigmentInfo* info = CurrentSetting().GetInfo(color);
    if (!info) {
        return Color::Black();
    }
    return type == PigmentType::Night ? info->NightDrawColor : info->DrawColor;
}

std::string GetCinema(PigmentColor color) {
    const PigmentInfo* info = CurrentSetting().GetInfo(color);
    return info ? info->Cinema : std::string();
}

PigmentColor GetPigmentColor(const std::string& itemKey) {
    const PigmentInfo* info =
        ExtensionMethods::Find(CurrentSetting().Infos, [&](const PigmentInfo& row) { return row.Item == itemKey; });
    return info ? info->Key : PigmentColor::Unknown;
}

}  // namespace PigmentCacher
}  // namespace Marlo::Common
