/*
 * Checks how one piece of music gives way to another: on the bar, plainly, or at the same place in
 * the loop. The tests start Silent or Rising, let it run to a chosen playhead, make the change and
 * read from the level where the new piece is and how far its fade has come. Silent adds nothing to
 * the mix, so a piece that follows it is heard alone.
 */
#include "AudioServicesTest.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/BGMManager.h"
#include "services/audio/MusicAction.h"

namespace Marlo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::StartsWith;

/// "Rising" is a ramp over four seconds, so at full volume the mix tells where its playhead is.
class MusicTest : public AudioServicesTest {
protected:
    static BGMManager& Music() { return *BGMManager::I(); }
    static float RisingAt(float seconds) { return seconds / 4; }
};

TEST_F(MusicTest, ACrossFadeTakesTheRestOfTheBarAndEntersAsFarIntoTheFirstBar) {
    struct Case {
        float Playhead, Fade, Start;
        const char* Line;
    };
    // Silent has bars at 1, 2 and 3 s and ends at 4 s; Rising's first bar lasts 2 s. At 1.25 s the
    // bar has 0.75 s left, which becomes the fade, and a quarter of it is gone, so Rising enters a
    // quarter into its 2 s, at 0.5. At 3.75 s the last bar runs to the end of the clip: 0.25 s are
    // left, three quarters are gone, and Rising enters at 1.5.
    for (const Case& bar : {Case{1.25f, 0.75f, 0.5f, "Play noraml bar fade : 0.75 start : 0.5 "},
                            Case{0.5f, 0.5f, 1, "Play noraml bar fade : 0.5 start : 1 "},
                            Case{3.75f, 0.25f, 1.5f, "Play lasts bar fade : 0.25 start : 1.5 "}}) {
        SCOPED_TRACE(bar.Line);
        Music().PlayBGM("Silent", 0, 1);
        RunFor(bar.Playhead);
        Music().CrossBGM("Rising", 1);

        // The fade-in is linear, so after 0.1 s Rising is heard at 0.1 / Fade of its level.
        EXPECT_NEAR(LevelAfter(0.1f), RisingAt(bar.Start + 0.1f) * 0.1f / bar.Fade, CLOSE);
        EXPECT_NEAR(LevelAfter(bar.Fade - 0.1f), RisingAt(bar.Start + bar.Fade), CLOSE);
        EXPECT_THAT(LogLines(), Contains(bar.Line));
    }
}

TEST_F(MusicTest, WithoutBarsOnEitherSideACrossFadeIsPlainAndTakesASecond) {
    Music().PlayBGM("Silent", 0, 1);
    RunFor(1.25f);
    Music().CrossBGM("Barless", 1);
    EXPECT_NEAR(LevelAfter(0.5f), 0.25f, CLOSE);
    RunFor(1);

    Music().CrossBGM("Rising", 1);
    // Halfway through the second both pieces count half: Barless gives 0.25 and Rising, entered at
    // its beginning, 0.0625.
    EXPECT_NEAR(LevelAfter(0.5f), 0.25f + RisingAt(0.5f) / 2, CLOSE);
    EXPECT_THAT(LogLines(), Contains(StartsWith("\"Barless\" has no bars")).Times(2));
}

TEST_F(MusicTest, AVerticalMixKeepsThePlaceInTheLoop) {
    // Silent loops from 1 s to 4 s, Rising from 2 s to 4 s. At 0.5 s Silent's loop has not begun,
    // so Rising enters at the start of its own. 1.5 s is 0.5 into the loop and gives 2.5; 3.5 s is
    // 2.5 into it, which wraps in a loop of 2 s to 0.5 and gives 2.5 again.
    for (const auto& [playhead, start] : {std::pair{0.5f, 2.0f}, {1.5f, 2.5f}, {3.5f, 2.5f}}) {
        Music().PlayBGM("Silent", 0, 1);
        RunFor(playhead);
        Music().VerticalMixBGM("Rising", 0, 1);
        EXPECT_NEAR(LevelAfter(0.1f), RisingAt(start + 0.1f), CLOSE) << playhead;
    }
}

TEST_F(MusicTest, WhatIsNoMusicChangesNothing) {
    Music().PlayBGM("Rising", 0, 1);
    // Half is a sound and no piece of music. The three calls with it leave two errors between
    // them.
    Audio().PlayMusicLoop("Half", 0, 1);
    Audio().VerticalMixMusicLoop("Half", 0, 1);
    Audio().CrossMusicLoop("Half", 1);
    Audio().PlayMusicLoop("Unlisted", 0, 1);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Half"), HasSubstr("Half"), "Music dict not have Unlisted"));

    Music().SetVolume(0.5f);
    EXPECT_NEAR(LevelAfter(1), RisingAt(1) / 2, CLOSE);
}

TEST_F(MusicTest, TheSameKeyRestartsOnlyAfterAStop) {
    const auto play = FromJson<AudioEvent>(
        Json::Parse(R"({"Action": "PlayBGM", "Key": "Rising", "CrossParam": {"Volume": 0.5, "FadeTime": 0}})"));
    play.Trigger();
    RunFor(1);
    play.Trigger();
    // The repeated event changed nothing: the ramp stands at 2 s, not at 1 s.
    EXPECT_NEAR(LevelAfter(1), RisingAt(2) / 2, CLOSE);

    AudioEvent{.Action = AudioAction::StopBGM}.Trigger();
    // A stop fades over one second. Half of it has passed, so the volume of 0.5 is down to 0.25.
    EXPECT_NEAR(LevelAfter(0.5f), RisingAt(2.5f) / 4, CLOSE);
    play.Trigger();
    EXPECT_NEAR(LevelAfter(1), RisingAt(1) / 2, CLOSE);

    AudioEvent().Trigger();
    EXPECT_THAT(TakeErrors(), ElementsAre("Trigger an unknown event"));
}

TEST_F(MusicTest, AMomentSetsOffItsRowsInOrder) {
    std::vector<std::string> triggered;
    MusicAction::SetDispatcher([&](const std::string& name) { triggered.push_back(name); });
    // Names are compared with their case, so X stays out. B comes before A because the rows go in
    // the order listed.
    const MusicAction action{{{"B", "Play Radio"}, {"X", "play radio"}, {"A", "Play Radio", 9}}};
    action.Trigger("Play Radio");
    EXPECT_THAT(triggered, ElementsAre("B", "A"));
}

}  // namespace
}  // namespace Marlo
