/*
 * Checks that the painting arm keeps its forearm's length in every frame of its way back to rest,
 * and that it does get there.
 */
#include "painting/tools/PaintingHand.h"
#include "painting/tools/PivotArm.h"
#include "support/EngineTest.h"

namespace Marlo::Puzzles {

namespace {

using Hand = EngineTest;

TEST_F(Hand, TheArmHoldsTogetherWhileItGoesBackToRest) {
    SceneObject& arm = Make(R"({"name": "Arm", "template": "Painting/Arm"})");
    PaintingHand& hand = *arm.GetComponent<PaintingHand>();
    hand.Init();
    const PivotArm& shown = *arm.Find("Shown")->GetComponent<PivotArm>();
    const PivotArm& rest = *arm.Find("Rest")->GetComponent<PivotArm>();
    const auto forearm = [&] { return glm::distance(shown.ArmBone().Position(), shown.HandBone().Position()); };
    hand.FollowPointer({-300, -700});
    Step();
    const float length = forearm();
    hand.ResetHand();
    // Ten runs of 0.05 s cover half a second. Moving each bone to its rest position in a straight
    // line would also end in the right place but shorten the forearm on the way, so the length is
    // checked in between too.
    for (int frame = 0; frame < 10; ++frame) {
        RunFor(0.05f);
        EXPECT_NEAR(forearm(), length, 0.5f) << "at frame " << frame;
    }
    EXPECT_LT(glm::distance(shown.HandBone().Position(), rest.HandBone().Position()), 0.5f);
}

}  // namespace

}  // namespace Marlo::Puzzles
