/*
 * Checks the timing of a looping sprite animation and the delivery of keyed animation events. The
 * fixture writes small picture assets, the loop is stepped frame by frame, and the sprite on the
 * renderer is matched against those assets to see which one is showing. The event test needs no
 * pictures and calls its relay directly.
 */
#include "engine/render/Sprite.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/render/Texture2D.h"
#include "services/util/AnimationEventReciever.h"
#include "services/util/SimpleSpriteAnimation.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

using testing::ElementsAre;

// The frames are copies of one picture, so they can be told apart by which sprite object is shown
// but not by their pixels.
class SpriteSheet : public EngineTest {
protected:
    static constexpr int FRAMES = 3;

    SpriteSheet() {
        Texture2D(4, 4).GetPicture().SavePng(TempFolder() / "frame.png");
        for (int frame = 0; frame < FRAMES; ++frame) {
            WriteAsset(fmt::format("Frame{}.png", frame), Files::Read(TempFolder() / "frame.png").value());
        }
    }

    /// Which frame the renderer shows; -1 for none.
    static int Shown(const SpriteRenderer& renderer) {
        for (int frame = 0; frame < FRAMES; ++frame) {
            // Compares sprite objects, which relies on Load giving the same one for the same name.
            if (renderer.GetSprite() == Resources::Load<Sprite>(fmt::format("Frame{}", frame))) {
                return frame;
            }
        }
        return -1;
    }
};

TEST_F(SpriteSheet, ALoopShowsEachFrameForAThirdOfASecondAFrameAfterItsJob) {
    SceneObject& group = Make(R"({"name": "Lanterns", "SimpleSpriteAnimationsHandler": {}, "children": [
        {"name": "Lantern", "SpriteRenderer": {},
         "SimpleSpriteAnimation": {"m_sprites": ["Frame0", "Frame1", "Frame2"], "m_renderer": "."}}]})");
    const auto& lantern = *group.Find("Lantern")->GetComponent<SimpleSpriteAnimation>();
    const SpriteRenderer& renderer = *group.Find("Lantern")->GetComponent<SpriteRenderer>();
    // Copied before the first step, because the animation moves CurrentIndex on as it runs.
    const int start = lantern.CurrentIndex;
    ASSERT_LT(start, FRAMES - 1) << "the last frame never comes first";

    Step();
    EXPECT_EQ(Shown(renderer), -1) << "the first job's result waits for the next frame";
    Step();
    EXPECT_EQ(Shown(renderer), start);

    std::vector<int> changes;  // The frames at which another sprite appears.
    // Four changes at most 21 steps apart fit into these 84 steps, while a fifth would need at
    // least 100.
    for (int frame = 3, shown = start; frame <= 3 + 4 * 21; ++frame) {
        Step();
        if (Shown(renderer) != shown) {
            shown = Shown(renderer);
            // The size is read before this change is added: from start 1 the first change expects
            // (1 + 0 + 1) % 3 = 2 and the next (1 + 1 + 1) % 3 = 0.
            EXPECT_EQ(shown, (start + static_cast<int>(changes.size()) + 1) % FRAMES);
            changes.push_back(frame);
        }
    }
    ASSERT_EQ(changes.size(), 4u) << "it wraps from the last frame to the first";
    for (std::size_t i = 1; i < changes.size(); ++i) {
        // A third of a second is 20 steps at 60 a second; a change can only fall on a step, so one
        // more is allowed.
        EXPECT_GE(changes[i] - changes[i - 1], 20);
        EXPECT_LE(changes[i] - changes[i - 1], 21);
    }
}

TEST_F(SpriteSheet, AnAnimationEventReachesTheListenersOfItsKeyAlone) {
    auto& relay = *Make(R"({"name": "Brush", "AnimationEventReciever": {"Recievables": [
        {"TriggerKey": "Dip"}, {"TriggerKey": "Lift"}]}})")
                       .GetComponent<AnimationEventReciever>();
    std::vector<std::string> heard;
    relay.AddListener("Dip", {this, [&] { heard.push_back("dip"); }});
    relay.AddListener("Lift", {this, [&] { heard.push_back("lift"); }});
    relay.AddListener("Dip", {this, [&] { heard.push_back("dip again"); }});
    relay.Trigger("Dip");
    // No entry has this key, so no listener runs and the one error taken below comes from here.
    relay.Trigger("Splash");
    // Listeners of one key run in the order they were added.
    EXPECT_THAT(heard, ElementsAre("dip", "dip again"));
    EXPECT_THAT(TakeErrors(), ElementsAre("Not find the event of key"));
}

}  // namespace
}  // namespace Marlo
