/*
 * Indexes the flow transfers of the settings by key, so that `GetInfo` can find one without
 * searching the list. `Init` has to run before the first lookup.
 */
#include "game/flow/FlowTransferManager.h"

#include <stdexcept>

#include "services/settings/SettingManager.h"

namespace Marlo::GameFlow {

void FlowTransferStep::Reflect(TypeBuilder<FlowTransferStep>& type) {
    type.Field("Type", &FlowTransferStep::Type).Field("Value", &FlowTransferStep::Value);
}

void FlowTransferInfo::Reflect(TypeBuilder<FlowTransferInfo>& type) {
    type.Field("Key", &FlowTransferInfo::Key)
        .Field("Steps", &FlowTransferInfo::Steps)
        .Field("IsLockInput", &FlowTransferInfo::IsLockInput)
        .Field("IsTransferEnd", &FlowTransferInfo::IsTransferEnd);
}

REGISTER_TYPE(FlowTransferSetting, Asset);

void FlowTransferSetting::Reflect(TypeBuilder<FlowTransferSetting>& type) {
    type.Field("Infos", &FlowTransferSetting::Infos);
}

void FlowTransferManager::Init() {
    // Lets `Init` run again without taking its own earlier entries for duplicates.
    m_steps.clear();
    for (const FlowTransferInfo& info : SettingManager::I().FlowTransferSetting().Infos) {
        // Stores a pointer into the setting's `Infos`, which must not be changed or freed while
        // the index is in use.
        if (!m_steps.emplace(info.Key, &info).second) {
            throw std::invalid_argument("Two transfers have the key " + info.Key);
        }
    }
}

// An unknown key gives null, which the caller has to check.
const FlowTransferInfo* FlowTransferManager::GetInfo(const std::string& key) const {
    const auto found = m_steps.find(key);
    return found == m_steps.end() ? nullptr : found->second;
}

}  // namespace Marlo::GameFlow
