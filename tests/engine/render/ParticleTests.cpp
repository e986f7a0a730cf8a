/*
 * Plays particle systems made from JSON over simulated time, and checks when they report their end
 * and where their particles are born. Starting is left to the tests, as playOnEnable is off, so
 * that their times count from a known moment.
 */
#include "RenderTest.h"
#include "engine/render/ParticleSystem.h"

namespace Engine {
namespace {

using Particles = RenderTest;

TEST_F(Particles, ReportStoppingOnceAfterTheirOwnAndTheirChildrensLastParticle) {
    SceneObject& effect = Make(R"({
        "ParticleSystem": {"playOnEnable": false, "duration": 0.5, "rate": 20, "burst": 3, "lifetime": 1},
        "children": [{"ParticleSystem": {"playOnEnable": false, "duration": 0, "burst": 1, "lifetime": 2}}]})");
    ParticleSystem& system = *effect.GetComponent<ParticleSystem>();
    int stops = 0;
    system.OnStopped.Add([&] { ++stops; });
    // 20 a second for 0.5 seconds and a burst of 3 make 13, all alive at 0.8 seconds. At 1.8 the
    // system's own are gone, the last at about 1.5, but the child's lives until 2, so the stop may
    // come only before 2.8. The second round shows that a system can be played again and reports
    // once more.
    for (int round = 0; round < 2; ++round) {
        system.Play();
        RunFor(0.8f);
        EXPECT_NEAR(system.Particles().size(), 13, 1);
        RunFor(1);
        EXPECT_EQ(stops, round);
        RunFor(1);
        EXPECT_EQ(stops, round + 1);
    }

    // Tells that the object is gone, which the plain references above cannot; they must not be
    // used after the destruction.
    const Ref<SceneObject> watched = &effect;
    system.StopAction = ParticleStopAction::Destroy;
    system.Play();
    RunFor(3);
    EXPECT_TRUE(watched.IsDestroyed());
}

TEST_F(Particles, AreBornOnlyWhereTheirShapeTextureIsFilledAndTakeItsColour) {
    Camera& camera = MakeCamera();
    ParticleSystem& system = *Make(R"({"position": [32, 32], "ParticleRenderer": {}, "ParticleSystem":
        {"playOnEnable": false, "speed": 0, "startSize": 8, "shape": {"size": 64}}})")
                                  .GetComponent<ParticleSystem>();
    // A blank shape texture offers no place to be born, so the first Emit makes nothing. The pixel
    // is set only afterwards, so the places found for the blank one must not be kept.
    system.Shape.ShapeTexture = std::make_shared<Texture2D>(SIDE, SIDE);
    system.Emit(5);
    EXPECT_TRUE(system.Particles().empty());

    system.Shape.ShapeTexture->SetPixel(10, 50, GREEN.ToColor());
    system.Emit(20);
    camera.Render();
    EXPECT_EQ(camera.TargetTexture->Read().At(10, 50), GREEN);
    // The shape spans 64 units over 64 texels, so births fall within x 10 to 11. With a size of 8
    // and no speed, the particles reach from 6 to 15 at most, and a birth elsewhere would widen
    // the used area.
    EXPECT_LE(camera.TargetTexture->UsedArea().Width, 10);
}

}  // namespace
}  // namespace Engine
