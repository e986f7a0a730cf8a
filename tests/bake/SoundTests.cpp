/*
 * Checks synthesized sound at two levels: the raw samples of a looping recipe, and the length and
 * loop point of clips that went through a whole bake.
 */
#include "BakeTest.h"
#include "bake/sound/Synthesizer.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/IntroLoopAudio.h"

namespace Bake {
namespace {

using Sounds = BakeTest;

TEST_F(Sounds, MusicRunsIntoItsLoopAndRoundItWithoutAClick) {
    // Low notes that ring on past both seams, so that any cut is far steeper than the wave itself.
    const Instrument drone{.partials = {{1, 1}}, .attack = 0.1f, .release = 0.7f};
    const Recipe recipe{.tracks = {{drone, ParseNotes("61.3 | 83.7 72.9 |", 1)}}, .introBeats = 1, .loopBeats = 2};
    Sound played = Synthesize(recipe);
    // One beat of intro and two of loop last a second each, as the recipe sets no tempo.
    ASSERT_EQ(played.size(), 3u * SAMPLE_RATE);
    // Appends the loop's first sample, which follows the last one when the music goes round, so
    // that the scan covers that seam too.
    played.push_back(played[SAMPLE_RATE]);
    float steepest = 0;
    for (size_t time = 1; time < played.size(); ++time) {
        steepest = std::max(steepest, std::abs(played[time].left - played[time - 1].left));
    }
    EXPECT_LT(steepest, 0.008f);
}

TEST_F(Sounds, BakedClipsLoadAtTheirExactLength) {
    WriteSource("Style/Instruments.json", R"({"Sine": {"Partials": [[1, 1]]}})");
    WriteSource("Bank.sounds.json", R"({
        "Ping": {"Tracks": [{"Instrument": "Sine", "Release": 0.01, "Notes": "A4:0.5"}]},
        "Tune": {"Tempo": 120, "IntroBeats": 1, "LoopBeats": 4, "Tracks": [{"Instrument": "Sine", "Notes": "C#5 Bb4"}]}})");
    ASSERT_THAT(RunBake().errors, testing::IsEmpty());
    // Half a second of note plus 0.01 of release.
    EXPECT_NEAR(Engine::Resources::Load<Engine::AudioClip>("Bank/Ping")->Length(), 0.51, 0.005);
    const auto music = Engine::Resources::Load<Engine::IntroLoopAudio>("Bank/TuneLoop");
    // At tempo 120 a beat lasts 0.5 seconds: one beat of intro ends at 0.5, and all five beats
    // take 2.5.
    EXPECT_EQ(music->introBoundary, 0.5);
    EXPECT_EQ(music->audioClip->Length(), 2.5);
}

}  // namespace
}  // namespace Bake
