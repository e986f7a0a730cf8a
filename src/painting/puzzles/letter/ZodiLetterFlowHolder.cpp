/*
 * Walks the graph that orders a letter's performance. Init sets the place to StartNode, and
 * GetNext asks the present node for its successor, so a node's effect comes as the walk leaves it,
 * not as it arrives. Nodes of all kinds are handed back, and the caller picks out the phases.
 */
#include "painting/puzzles/letter/ZodiLetterFlowHolder.h"

#include "puzzles/framework/PuzzleManager.h"
#include "services/events/ActionEvent.h"

namespace Marlo::Puzzles {

REGISTER_TYPE(ZodiLetterNodeBase, Object);

REGISTER_TYPE(ZodiLetterPhaseNode, ZodiLetterNodeBase);

void ZodiLetterPhaseNode::Reflect(TypeBuilder<ZodiLetterPhaseNode>& type) {
    type.Field("NextNode", &ZodiLetterPhaseNode::NextNode).Field("Phase", &ZodiLetterPhaseNode::Phase);
}

REGISTER_TYPE(ZodiLetterOSNode, ZodiLetterNodeBase);

void ZodiLetterOSNode::Reflect(TypeBuilder<ZodiLetterOSNode>& type) {
    type.Field("NextNode", &ZodiLetterOSNode::NextNode).Field("OS", &ZodiLetterOSNode::OS);
}

REGISTER_TYPE(ZodiLetterBranchNode, ZodiLetterNodeBase);

void ZodiLetterBranchNode::Reflect(TypeBuilder<ZodiLetterBranchNode>& type) {
    type.Field("TrueNode", &ZodiLetterBranchNode::TrueNode).Field("FalseNode", &ZodiLetterBranchNode::FalseNode);
}

REGISTER_TYPE(ZodiLetterPuzzleBranchNode, ZodiLetterBranchNode);

void ZodiLetterPuzzleBranchNode::Reflect(TypeBuilder<ZodiLetterPuzzleBranchNode>& type) {
    type.Field("PuzzleKey", &ZodiLetterPuzzleBranchNode::PuzzleKey);
}

REGISTER_TYPE(ZodiLetterFlowHolder, Asset);

// The present place is not listed, since Init sets it anew for each performance.
void ZodiLetterFlowHolder::Reflect(TypeBuilder<ZodiLetterFlowHolder>& type) {
    type.Field("Nodes", &ZodiLetterFlowHolder::Nodes).Field("StartNode", &ZodiLetterFlowHolder::StartNode);
}

ZodiLetterNodeBase* ZodiLetterOSNode::GetNextNode() const {
    RaiseAction(ActionType::OS_Lower, OS);
    return NextNode;
}

ZodiLetterNodeBase* ZodiLetterBranchNode::GetNextNode() const {
    throw std::logic_error("A plain branch node is not implemented: it has no condition");
}

ZodiLetterNodeBase* ZodiLetterPuzzleBranchNode::GetNextNode() const {
    // Asked only when the walk passes here, so a puzzle passed during the performance still counts
    // at a later fork.
    return PuzzleManager::I()->IsPassPuzzle(PuzzleKey) ? TrueNode : FalseNode;
}

ZodiLetterPhaseNode& ZodiLetterFlowHolder::Init() {
    // StartNode has to be set, as it is dereferenced below.
    m_currentNode = StartNode.Get();
    return *StartNode;
}

ZodiLetterNodeBase* ZodiLetterFlowHolder::GetNext() {
    // After the end the place stays null, and further calls return null until Init.
    if (m_currentNode) {
        m_currentNode = m_currentNode->GetNextNode();
    }
    return m_currentNode;
}

}  // namespace Marlo::Puzzles
