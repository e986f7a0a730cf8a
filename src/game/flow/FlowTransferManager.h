#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/assets/Asset.h"
#include "services/Marlo.h"

namespace Marlo::GameFlow {

/// Only a camera turn and a wait take time; the sequence does not wait for what the others start.
enum class FlowTransferType {
    Unknown = 0,
    NPC_Animation = 1,      ///< An NPC key.
    NPC_LookAt = 2,         ///< An NPC key.
    OS_Lower = 10,          ///< A text key.
    OS_Upper = 11,          ///< A text key.
    Time_Waiting = 25,      ///< Seconds.
    Tutorial_Drag360 = 30,  ///< Left out once the player has seen it.
};
REFLECT_ENUM(FlowTransferType, Unknown, NPC_Animation, NPC_LookAt, OS_Lower, OS_Upper, Time_Waiting, Tutorial_Drag360)

struct FlowTransferStep {
    FlowTransferType Type = FlowTransferType::Unknown;
    std::string Value;

    static void Reflect(TypeBuilder<FlowTransferStep>& type);
};

/// A short scripted passage between two moments of the story.
struct FlowTransferInfo {
    std::string Key;
    std::vector<FlowTransferStep> Steps;
    bool IsLockInput = false;
    bool IsTransferEnd = true;  ///< False: something else, such as an animation, ends the flow.

    static void Reflect(TypeBuilder<FlowTransferInfo>& type);
};

class FlowTransferSetting : public Asset {
public:
    std::vector<FlowTransferInfo> Infos;

    static void Reflect(TypeBuilder<FlowTransferSetting>& type);
};

/// Finds transfers by key.
class FlowTransferManager {
public:
    /// Throws when two transfers share a key.
    void Init();
    const FlowTransferInfo* GetInfo(const std::string& key) const;

private:
    std::map<std::string, const FlowTransferInfo*> m_steps;
};

}  // namespace Marlo::GameFlow
