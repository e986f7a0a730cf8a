/*
 * Counts the click requests that the flow engine raises for a one-row table, to show that looking
 * flows up does not start them over.
 */
#include "game/flow/GameFlowBase.h"
#include "services/save/DeviceCacher.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

using FlowEngineTest = EngineTest;

TEST_F(FlowEngineTest, LookingUpAMissingFlowLeavesTheStartedFlowsOfItsChapterStarted) {
    DeviceCacher::Init(true);
    GameFlowSetting setting;
    GameFlowInfo& tap = setting.Infos.emplace_back(Chapter::Ch1, 1, 2);  // The chapter has no flow 10101.
    tap.Type = GameFlowType::NPC_Click;
    tap.Value = "Studio/Notebook";
    tap.IsAuto = true;
    int starts = 0;
    DomainEvents::Register<ActionEvent>({this, [&](const ActionEvent& event) {
                                             starts += event == ActionEvent(ActionType::NPC_RequestClick, tap.Value);
                                         }});

    GameFlowBase story(FlowMode::Ingame, setting);
    story.Init(std::make_shared<FlowData>(Chapter::Ch1));
    story.NextFlow(0);
    // One id is missing from the running chapter, the other from a chapter without rows. After
    // both lookups NextFlow must not request the click again, so starts stays at 1.
    EXPECT_EQ(story.GetInfo(GameFlowId(10199)), nullptr);
    EXPECT_EQ(story.GetInfo(GameFlowId(20101)), nullptr);
    story.NextFlow(0);
    EXPECT_EQ(starts, 1);
    EXPECT_EQ(story.GetInfo(GameFlowId(10102)), &tap);
}

}  // namespace
}  // namespace Marlo
