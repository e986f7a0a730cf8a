#pragma once

#include <vector>

#include "game/world/PanoramicScene.h"
#include "game/world/memory/MemoryNPC.h"

namespace Marlo::Panoramics {

/// A room that is remembered: it closes once each of its figures has been heard. Leaving it ends its flow.
class MemoryPanoramicScene : public PanoramicScene {
public:
    MemorySequence OnComplete;

    /// The tap that leaves one figure over makes that one the last memory.
    void SetNPCClicked(MemoryNPC* npc);
    void SetNPCCompleted(MemoryNPC* npc);

    static void Reflect(TypeBuilder<MemoryPanoramicScene>& type);

protected:
    void OnStart() override;
    void OnDestroy() override;

private:
    void Mark(std::vector<bool>& checkList, const MemoryNPC* npc) const;

    std::vector<Ref<MemoryNPC>> m_necessaryMemNPCs;
    std::vector<bool> m_isClickedCheckList;
    std::vector<bool> m_isCompletedCheckList;
    bool m_isComplete = false;
};

}  // namespace Marlo::Panoramics
