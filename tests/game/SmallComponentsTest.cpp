/*
 * Sends key text to a camera and measures how far it has turned after a given number of frames.
 */
#include "engine/input/Input.h"
#include "game/SmallComponents.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

class SmallComponentsTest : public EngineTest {
protected:
    void PressR() {
        Input::Push(TextInput{"r"});
        Step();
    }
};

/// Degrees between the object's turn and a turn of `yaw` about the vertical.
float Off(const SceneObject& object, float yaw) {
    return glm::degrees(glm::angle(glm::inverse(FromEuler({0, yaw, 0})) * object.GetTransform().LocalRotation()));
}

TEST_F(SmallComponentsTest, AutoRotationTurnsOnceRoundWithTheRemainderLastAndAPressStopsIt) {
    SceneObject& eye = Make(R"({"name": "Eye", "Camera": {}, "AutoRotation": {"Offset": 100}})");
    PressR();
    EXPECT_LT(Off(eye, 100), 0.01f);
    // With an offset of 100 the press gives 100 and these two frames 300. The next turn is the
    // remaining 60, which closes the circle at 0 and ends the rotation.
    Step(2);
    EXPECT_LT(Off(eye, 300), 0.01f);
    Step(3);
    EXPECT_LT(Off(eye, 0), 0.01f);
    EXPECT_FALSE(eye.GetComponent<AutoRotation>()->AutoRotion);

    PressR();
    Step();
    PressR();
    Step(3);
    EXPECT_LT(Off(eye, 200), 0.01f);
}

}  // namespace
}  // namespace Marlo
