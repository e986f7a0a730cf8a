/*
 * Plays story parts of the game over simulated time: memory sequences, the states of a panoramic
 * room and a street passer-by. The tests build scene objects from JSON with Make, act on a
 * component or turn the camera, let time pass with Step or RunFor, and then read what came of it,
 * such as raised events, input locks, log lines, sprite alpha or active flags. Input locks, the
 * camera and a passer-by's saved progress live outside the scene objects, so they outlast an
 * object that a test destroys.
 */
#include "GameTest.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Panorama.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "game/world/PanoramicScene.h"
#include "game/world/memory/MemoryNPC.h"
#include "game/world/street/StreetNPC.h"
#include "services/camera/CameraController.h"
#include "services/input/InputManager.h"

namespace Marlo {
namespace {

class WorldTest : public GameTest {
protected:
    // GoogleTest builds a new fixture for each test, and GameTest's constructor has run by this
    // point, so every test body here starts with this flow already played.
    WorldTest() { Play(R"({"GameFlowId": 10101, "Type": "NPC_Click", "Value": "Studio/Palette", "IsAuto": true})"); }
};

TEST_F(WorldTest, AMemorySequencePlacesItsActionsAndClearsEveryLock) {
    SceneObject& figure =
        Make(R"({"name": "Figure", "SpriteRenderer": {}, "MemoryNPC": {"m_settings": [{"Sequence": {"Actions": [
        {"ActionType": "FadeOut", "Target": ".", "expTime": {"Value": [0, 2]}},
        {"ActionType": "ActionEvent", "PlayAt": {"Value": 1}, "ActionEvent": {"Delay": 2, "Event": {"Value": "inserted"}}},
        {"ActionType": "ActionEvent", "PlayAt": {"Value": 1}, "ActionEvent": {"Delay": 2, "Event": {"Value": "following"}},
         "IsFollowPrev": true}]}}]}})");
    // The test never takes this lock off itself, so the None at the end shows that more is cleared
    // than the lock that holds during the sequence.
    InputManager::I()->AddLock(LockType::Zoom);
    figure.GetComponent<MemoryNPC>()->OnClick();
    RunFor(1.1f);
    EXPECT_EQ(Raised(ActionType::Unknown, "inserted"), 1);
    EXPECT_EQ(InputManager::I()->LockType(), LockType::All);
    RunFor(3.8f);
    EXPECT_EQ(figure.GetComponent<SpriteRenderer>()->GetAlpha(), 0);
    // This is 4.9 s in, and the next check 5.2 s in. Both events have PlayAt 1 and Delay 2, but
    // the first was out by 1.1 s, while the one with IsFollowPrev comes only at about 5 s: the
    // flag puts it after what precedes it instead of at its own PlayAt.
    EXPECT_EQ(Raised(ActionType::Unknown, "following"), 0);
    RunFor(0.3f);
    EXPECT_EQ(Raised(ActionType::Unknown, "following"), 1);
    EXPECT_EQ(InputManager::I()->LockType(), LockType::None);
}

TEST_F(WorldTest, AMemorySequenceCutOffWithItsRoomStillEndsAndEndsTheTransfer) {
    constexpr const char* ROOM = R"({"name": "Room", "PanoramicScene": {"Scene": "Attic", "m_onTransferSeq": {
        "InputLock": false, "Actions": [{"ActionType": "EmptyDuration", "expTime": {"Value": [0, 5]}}]}}})";
    SceneObject& room = Make(ROOM);
    auto& scene = *room.GetComponent<PanoramicScene>();
    // Two sequences run side by side from the same settings: this local one, which carries the two
    // callbacks, and the one that OnTransfer starts. That is why the log has two kill lines,
    // though the transfer's end is raised once.
    Panoramics::MemorySequence sequence = scene.TransferSequence();
    int ends = 0;
    sequence.OnComplete.Add([&ends] { ++ends; });
    sequence.Play(scene, [&ends] { ends += 10; });
    scene.OnTransfer();
    RunFor(1);
    // Only one of the five seconds has passed, so neither sequence can have finished by itself;
    // whatever ends now does so because the room is gone.
    room.Destroy();
    Step(2);
    // One call of each callback gives 1 + 10. A sum of 1 or 10 would tell which one was missed,
    // and 12 or 21 which one ran twice.
    EXPECT_EQ(ends, 11);
    EXPECT_EQ(std::ranges::count(LogLines(), "MemorySequence On Killed. "), 2);
    EXPECT_EQ(Raised(ActionType::Transfer_EnterPanoramic_End, "Attic"), 1);
}

TEST_F(WorldTest, ARoomsLightChangesItsWallsAndOnlyThePropsThatItsChangersShowForIt) {
    SceneObject& room = Make(R"({"name": "Room", "PanoramaRenderer": {"material": {"panorama": "Rooms/StudioLamp"}},
        "SheetPlacement": {"sheet": "Rooms/StudioLamp"},
        "PanoramicScene": {"Scene": "Attic", "m_decoRoot": ".",
          "m_lightOnPanoramic": {"panorama": "Rooms/StudioLamp"}, "m_lightOffPanoramic": {"panorama": "Rooms/StudioNight"}},
        "children": [{"name": "Radio", "SpriteRenderer": {}},
          {"name": "Switch", "DecoActiveChanger": {"m_default": "On", "m_changers": [{"State": "LightTurnOff", "Target": "Off"}]},
           "children": [{"name": "On", "DecoActiveGroup": {}}, {"name": "Off", "DecoActiveGroup": {}, "active": false}]}]})");
    auto& scene = *room.GetComponent<PanoramicScene>();
    const auto panorama = [&] {
        return room.GetComponent<MeshRenderer>()->GetMaterial()->GetPanorama()->ResourcePath();
    };
    const auto shown = [&](const char* name) { return room.Find(name)->IsActive(); };
    Step();

    scene.Change(PanoramicState::LightTurnOff);
    EXPECT_EQ(panorama(), "Rooms/StudioNight");
    // Radio has no changer, so it keeps its picture from the lamp sheet although the walls have
    // gone over to the night panorama.
    EXPECT_EQ(room.Find("Radio")->GetComponent<SpriteRenderer>()->GetSprite()->ResourcePath(),
              "Rooms/StudioLamp/Radio");
    EXPECT_TRUE(shown("Switch/Off"));
    EXPECT_FALSE(shown("Switch/On"));
    // Rainy has no panorama and no changer entry in this room, so both fall back: the walls to the
    // light-on panorama, and Switch to its m_default, On.
    scene.Change(PanoramicState::Rainy);
    EXPECT_EQ(panorama(), "Rooms/StudioLamp");
    EXPECT_TRUE(shown("Switch/On"));
    EXPECT_FALSE(shown("Switch/Off"));
}

TEST_F(WorldTest, AStaredAtPasserByFadesCrossesOverAndResumesPastUnsavableNodes) {
    constexpr const char* PHANTOM = R"({"name": "Phantom",
        "StreetNPC": {"IsReset": false,
          "Holder": {"StartNode": "#stare", "Nodes": [
            {"id": "stare", "type": "StreetNPCStareNode", "UniqueId": 1, "StareNPCKey": "Stare", "TargetStareTime": 2, "Exceed": "#cross"},
            {"id": "cross", "type": "StreetNPCPerformNode", "UniqueId": 2, "PerformObjectKey": "Cross", "IsSavable": false, "Next": "#tap"},
            {"id": "tap", "type": "StreetNPCClickNode", "UniqueId": 3}]},
          "Blackboard": {"Contents": [{"Key": "Stare", "Value": ".:StreetNPCStare"}, {"Key": "Cross", "Value": ".:StreetNPCCrossFade"}]}},
        "StreetNPCStare": {"enabled": false, "m_targetNPC": "Near"},
        "StreetNPCCrossFade": {"NPCs": [{"Sprite": "Near"}, {"Sprite": "Far"}]},
        "children": [{"name": "Near", "position": [0, 0, 5], "SpriteRenderer": {}, "StreetNPCStareTarget": {}},
                     {"name": "Far", "position": [1, 0, 5], "SpriteRenderer": {}}]})";
    SceneObject& phantom = Make(PHANTOM);
    const auto alphaOf = [&](const char* name) {
        return phantom.Find(name)->GetComponent<SpriteRenderer>()->GetAlpha();
    };
    RunFor(1);
    // One second of the TargetStareTime of 2 has passed, so half of the alpha is gone: 1 - 1/2.
    EXPECT_NEAR(alphaOf("Near"), 0.5f, 0.05f);
    // Looking away before the time is up undoes the fade, and the stare has to start over.
    CameraController::I()->ForceOrientation(FromEuler({0, 180, 0}));
    Step(2);
    EXPECT_EQ(alphaOf("Near"), 1);

    CameraController::I()->ForceOrientation(NO_ROTATION);
    ASSERT_TRUE(RunUntil([&] { return alphaOf("Far") > 0.5f; }));
    // Destroyed in the middle of the cross-fade, while the node with IsSavable false is at work.
    // alphaOf refers to this object and must not be called from here on.
    phantom.Destroy();
    Step();
    const StreetNPC& again = *Make(PHANTOM).GetComponent<StreetNPC>();
    Step();
    // The cross-fade node (2) cannot be saved, so the new phantom resumes at its Next, the click
    // node (3), and neither repeats the stare nor starts the fade again.
    EXPECT_EQ(again.Current->UniqueId, 3);
}

}  // namespace
}  // namespace Marlo
