/*
 * Tracks which of the necessary figures were tapped and which were heard to the end, in two lists
 * that run parallel to m_necessaryMemNPCs. Taps can promote the last figure left, and sequence
 * ends can finish the room and play OnComplete. Both arrive through listeners that OnStart adds.
 */
#include "game/world/memory/MemoryPanoramicScene.h"

#include <algorithm>

namespace Marlo::Panoramics {

REGISTER_TYPE(MemoryPanoramicScene, PanoramicScene);

void MemoryPanoramicScene::Reflect(TypeBuilder<MemoryPanoramicScene>& type) {
    type.Field("m_necessaryMemNPCs", &MemoryPanoramicScene::m_necessaryMemNPCs)
        .Field("OnComplete", &MemoryPanoramicScene::OnComplete);
}

void MemoryPanoramicScene::OnStart() {
    PanoramicScene::OnStart();
    // Sized before the listeners are added, because Mark takes its range from the check list.
    m_isClickedCheckList.assign(m_necessaryMemNPCs.size(), false);
    m_isCompletedCheckList = m_isClickedCheckList;
    for (const Ref<MemoryNPC>& npc : m_necessaryMemNPCs) {
        npc->OnClicked.Add({this, &MemoryPanoramicScene::SetNPCClicked});
        npc->OnNPCSequenceEnd.Add({this, &MemoryPanoramicScene::SetNPCCompleted});
    }
}

void MemoryPanoramicScene::OnDestroy() {
    PanoramicScene::OnDestroy();
    if (!Runtime::IsQuitting()) {  // Quitting would otherwise pass, and save, a memory that was not played.
        RaiseAction(ActionType::Panoramic_End, Scene);
    }
}

void MemoryPanoramicScene::SetNPCClicked(MemoryNPC* npc) {
    Mark(m_isClickedCheckList, npc);
    if (m_isComplete || std::count(m_isClickedCheckList.begin(), m_isClickedCheckList.end(), false) != 1) {
        return;
    }
    // With three figures, the taps on two of them leave one false entry, and that third figure
    // moves from Memory_Normal to Memory_Last. A figure in another state, such as Lock, stays as
    // it is.
    for (std::size_t i = 0; i < m_necessaryMemNPCs.size(); ++i) {
        if (!m_isClickedCheckList[i] && m_necessaryMemNPCs[i]->CurrentState() == MemoryNPCState::Memory_Normal) {
            m_necessaryMemNPCs[i]->SetState(MemoryNPCState::Memory_Last);
        }
    }
}

void MemoryPanoramicScene::SetNPCCompleted(MemoryNPC* npc) {
    Mark(m_isCompletedCheckList, npc);
    // An empty list has no false entry either, so without its own test it would count as finished.
    if (m_isComplete || m_isCompletedCheckList.empty() ||
        std::count(m_isCompletedCheckList.begin(), m_isCompletedCheckList.end(), false) > 0) {
        return;
    }
    // Set before playing, so that replaying a figure later does not start OnComplete again.
    m_isComplete = true;
    if (IsSequencePlayable(OnComplete)) {
        OnComplete.Play(*this);
    }
}

void MemoryPanoramicScene::Mark(std::vector<bool>& checkList, const MemoryNPC* npc) const {
    for (std::size_t i = 0; i < checkList.size(); ++i) {
        if (m_necessaryMemNPCs[i] == npc) {
            checkList[i] = true;
        }
    }
}

}  // namespace Marlo::Panoramics
