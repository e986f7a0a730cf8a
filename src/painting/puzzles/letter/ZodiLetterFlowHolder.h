#pragma once

#include <memory>
#include <string>
#include <vector>

#include "services/Marlo.h"

namespace Marlo::Puzzles {

/// The steps that a letter's performance is put together from. Graphs may store the numbers.
enum class ZodiLetterFlowState {
    Unknown = 0,
    Enter = 2,
    ClickToNext = 3,
    ZoomIn = 4,
    Paint = 5,
    ZoomOut = 6,
    ShowSign = 7,
    Complete = 8,
    BlackScreen = 9,
    Envelope = 10,
    EnvelopePopUp = 11,
    ShowEndOS = 12,
    EraseLetterContent = 13,
    SwitchToSecondLetterContent = 14,
    ShowFinalStepOS = 15,
    TriggerUIBlackMask = 16,
    PlayTearPaperSFX = 17,
    ShowLetterBox = 21,
    HideLetterBox = 22,
};
REFLECT_ENUM(ZodiLetterFlowState, Unknown, Enter, ClickToNext, ZoomIn, Paint, ZoomOut, ShowSign, Complete, BlackScreen,
             Envelope, EnvelopePopUp, ShowEndOS, EraseLetterContent, SwitchToSecondLetterContent, ShowFinalStepOS,
             TriggerUIBlackMask, PlayTearPaperSFX, ShowLetterBox, HideLetterBox)

class ZodiLetterNodeBase;

class IZodiLetterNode {
public:
    virtual ~IZodiLetterNode() = default;
    /// Walks on from this node, with whatever effect passing it has. None at the end of the graph.
    virtual ZodiLetterNodeBase* GetNextNode() const = 0;
};

class ZodiLetterNodeBase : public Object, public IZodiLetterNode {};

/// Where a walk stops: the puzzle performs `Phase`.
class ZodiLetterPhaseNode : public ZodiLetterNodeBase {
public:
    Ref<ZodiLetterNodeBase> NextNode;
    ZodiLetterFlowState Phase = ZodiLetterFlowState::Unknown;

    ZodiLetterNodeBase* GetNextNode() const override { return NextNode; }

    static void Reflect(TypeBuilder<ZodiLetterPhaseNode>& type);
};

/// Shows a line in passing.
class ZodiLetterOSNode : public ZodiLetterNodeBase {
public:
    Ref<ZodiLetterNodeBase> NextNode;
    std::string OS;

    ZodiLetterNodeBase* GetNextNode() const override;

    static void Reflect(TypeBuilder<ZodiLetterOSNode>& type);
};

/// A fork without a condition; walking it throws.
class ZodiLetterBranchNode : public ZodiLetterNodeBase {
public:
    Ref<ZodiLetterNodeBase> TrueNode;
    Ref<ZodiLetterNodeBase> FalseNode;

    ZodiLetterNodeBase* GetNextNode() const override;

    static void Reflect(TypeBuilder<ZodiLetterBranchNode>& type);
};

/// Forks on whether a puzzle is passed.
class ZodiLetterPuzzleBranchNode : public ZodiLetterBranchNode {
public:
    std::string PuzzleKey;

    ZodiLetterNodeBase* GetNextNode() const override;

    static void Reflect(TypeBuilder<ZodiLetterPuzzleBranchNode>& type);
};

/// The order of a letter's performance, as a graph, and the place that it has reached.
class ZodiLetterFlowHolder : public Asset {
public:
    std::vector<std::unique_ptr<ZodiLetterNodeBase>> Nodes;
    Ref<ZodiLetterPhaseNode> StartNode;

    /// Goes back to the start.
    ZodiLetterPhaseNode& Init();
    /// One node on. None once the graph has ended.
    ZodiLetterNodeBase* GetNext();

    static void Reflect(TypeBuilder<ZodiLetterFlowHolder>& type);

private:
    Ref<ZodiLetterNodeBase> m_currentNode;
};

}  // namespace Marlo::Puzzles
