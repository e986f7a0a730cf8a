/*
 * Checks playback from decoding to the final mix by capturing what the audio system puts out and
 * comparing it with sums worked out by hand. The fixture starts the capture, a test makes sources
 * or music players on scene objects, RunFor moves the run on, and the level or samples are then
 * taken. Clips come either straight from sample buffers or from files written as assets, which are
 * decoded partly by background workers. Tests that compare whole mixes rely on playback being
 * exactly repeatable, so an earlier sound must have ended, and its samples been taken, before the
 * next one is measured.
 */
#include <time.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "../Ffmpeg.h"
#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/audio/IntroLoopAudio.h"
#include "engine/audio/IntroLoopPlayer.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/SoundStream.h"
#include "engine/audio/Voice.h"
#include "engine/core/Background.h"
#include "support/EngineTest.h"
#include "support/Sounds.h"

namespace Engine {
namespace {

using namespace Sounds;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
protected:
    // Capturing starts before a test body makes its first source, so the mix that a test takes
    // also holds the first samples played.
    AudioTest() { AudioSystem::Get().StartCapture(); }

    // Takes the buffer by value: a temporary is moved into the clip, while a named buffer is
    // copied and can still be compared with the mix afterwards.
    static std::shared_ptr<AudioClip> ClipOf(SampleBuffer sound) {
        return std::make_shared<AudioClip>(std::move(sound));
    }

    // The source belongs to a new scene object, so the caller gets a reference and frees nothing.
    // A null clip is allowed and gives a source that has nothing of its own to play, as the
    // one-shot test needs.
    static AudioSource& Playing(std::shared_ptr<AudioClip> clip) {
        auto& source = SceneObject::Create().AddComponent<AudioSource>();
        source.SetClip(std::move(clip));
        source.Play();
        return source;
    }

    // The boundary is in seconds. Left at 0 there is no intro, and the whole sound repeats.
    static std::shared_ptr<IntroLoopAudio> MusicOf(SampleBuffer sound, double introBoundary = 0) {
        auto music = std::make_shared<IntroLoopAudio>();
        music->audioClip = ClipOf(std::move(sound));
        music->introBoundary = introBoundary;
        return music;
    }

    /// The processor time that this thread spent on `work`, which a busy machine hardly changes.
    static double ThreadSeconds(const std::function<void()>& work) {
        // This clock counts neither time asleep nor the work of other threads, so decoding that a
        // worker does is left out of the result.
        const auto now = [] {
            timespec time{};
            clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
            return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) * 1e-9;
        };
        const double start = now();
        work();
        return now() - start;
    }

    // The level is that at the end of the run, not an average: half a second into a two-second
    // ramp it is 0.25.
    float LevelAfter(float seconds) {
        RunFor(seconds);
        return TakeLevel();
    }
};

// One-shots keep following their source after they have started. The sum 0.25 + 0.5 = 0.75 is
// scaled by the source's 0.5 and by the parent group's 0.5, which gives 0.1875. The child group
// leaves its own volume alone, so the result shows that parents count too.
TEST_F(AudioTest, OneShotsOverlapAndFollowTheSourcesLiveVolumeGroupAndPitch) {
    AudioSource& source = Playing(nullptr);
    source.PlayOneShot(ClipOf(Steady(0.25f, 1)));
    source.PlayOneShot(ClipOf(Steady(0.5f, 1)));
    EXPECT_FLOAT_EQ(LevelAfter(0.1f), 0.75f);

    const auto group = std::make_shared<AudioMixerGroup>();
    group->Parent = std::make_shared<AudioMixerGroup>();
    group->Parent->Volume = 0.5f;
    source.SetMixerGroup(group);
    source.SetVolume(0.5f);
    EXPECT_FLOAT_EQ(LevelAfter(0.1f), 0.1875f);

    // Muting silences the one-shots but does not hold them: this tenth of a second still counts
    // towards their length, which the sum below depends on.
    source.SetMuted(true);
    EXPECT_EQ(LevelAfter(0.1f), 0);

    source.SetPitch(2);  // The remaining 0.7 s now take 0.35 s.
    RunFor(0.3f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source.IsPlaying());
}

// The ramp rises from 0 to 1 in two seconds, so a level is half the playhead's time in seconds and
// shows where playback stands.
TEST_F(AudioTest, PauseHoldsThePlayheadSeekMovesItAndDisablingStops) {
    AudioSource& source = Playing(ClipOf(Ramp(2)));
    EXPECT_NEAR(LevelAfter(0.5f), 0.25f, 1e-4);

    source.Pause();
    EXPECT_EQ(LevelAfter(1), 0);
    EXPECT_EQ(source.PlayTimeInSamples(), RATE / 2);

    source.Play();
    // Resumed at 0.5 s, the playhead reaches 1 s, hence 0.5. Starting over would give 0.25.
    EXPECT_NEAR(LevelAfter(0.5f), 0.5f, 1e-4);
    source.SetPlayTime(0.1);
    // From 0.1 s the playhead runs on to 0.2 s, where the ramp stands at 0.1.
    EXPECT_NEAR(LevelAfter(0.1f), 0.1f, 1e-4);

    source.Owner().SetActive(false);
    // Play on a source whose object is inactive must stay without effect.
    source.Play();
    EXPECT_EQ(LevelAfter(0.1f), 0);
}

TEST_F(AudioTest, AClipOfAnotherRateKeepsItsLengthAndItsSides) {
    // Half the mix's rate with as many frames as that rate makes exactly one second. Played
    // without conversion it would be over in half a second.
    SampleBuffer sound{RATE / 2, 2, {}};
    for (int frame = 0; frame < sound.SampleRate; ++frame) {
        sound.Samples.insert(sound.Samples.end(), {0.25f, -0.5f});
    }
    WriteAsset("Slow.wav", WavFile(sound));
    Playing(Resources::Load<AudioClip>("Slow"));
    RunFor(2);

    const std::vector<float> mix = AudioSystem::Get().TakeCapture().Samples;
    // The capture holds two values a frame, so index 2 * RATE - 2 is the last frame of the first
    // second. The four values are that frame's left and right and then the first silent frame,
    // which pins the length to the sample.
    EXPECT_THAT(std::span(mix).subspan(2 * RATE - 2, 4), ElementsAre(0.25f, -0.5f, 0, 0));
}

// A voice that already sounds must keep its samples when the clip lets go of them. The second Play
// finds the clip unloaded and has to load it again by itself.
TEST_F(AudioTest, UnloadingAClipThatPlaysIsSafeAndItLoadsAgain) {
    WriteAsset("Hum.wav", WavFile(Steady(0.5f, 1)));
    const auto clip = Resources::Load<AudioClip>("Hum");
    EXPECT_FALSE(clip->IsLoaded());
    clip->LoadAudioData();
    AudioSource& source = Playing(clip);

    clip->UnloadAudioData();
    EXPECT_FALSE(clip->IsLoaded());
    EXPECT_EQ(LevelAfter(0.5f), 0.5f);
    // The clip lasts one second and 1.5 s have passed, so it ended at its natural end.
    EXPECT_EQ(LevelAfter(1), 0);
    source.Play();
    EXPECT_EQ(LevelAfter(0.5f), 0.5f);
}

// A higher priority number means less important here: the loud source has 200 and gives way to
// quiet ones that keep the default. The quiet ones alone fill every audible voice.
TEST_F(AudioTest, WhenTooMuchSoundsTheLeastImportantIsDropped) {
    Playing(ClipOf(Steady(0.5f, 1))).SetPriority(200);
    // 1/1024 is a power of two, so adding it up in floats is exact and the sum can be compared
    // with EXPECT_EQ.
    const auto quiet = ClipOf(Steady(1.0f / 1024, 0.5));
    for (std::size_t count = 0; count < VoiceMixer::MAX_AUDIBLE_VOICES; ++count) {
        Playing(quiet);
    }
    EXPECT_EQ(LevelAfter(0.25f), VoiceMixer::MAX_AUDIBLE_VOICES / 1024.0f);
    // The quiet clips ended at 0.5 s. At 0.75 s the loud one, a second long, is heard again, so
    // being dropped silenced it without ending it.
    EXPECT_EQ(LevelAfter(0.5f), 0.5f);
}

TEST_F(AudioTest, CompressedClipsDecodeAndCutOnesAreErrorsThatNameTheFile) {
    Restart([this](RuntimeOptions& options) { options.assetFolders = {TempFolder() / "assets"}; });
    for (const std::string format : {"ogg", "flac"}) {
        SCOPED_TRACE(format);
        const std::string bytes =
            Encode("-f lavfi -i anoisesrc=duration=3:sample_rate=44100", TempFolder() / ("noise." + format));
        // Both files come from the same bytes, so the missing last third is the sole difference
        // between them.
        WriteAsset(format + "/Whole." + format, bytes);
        WriteAsset(format + "/Cut." + format, bytes.substr(0, bytes.size() * 2 / 3));

        const auto whole = Resources::Load<AudioClip>(format + "/Whole");
        EXPECT_NEAR(whole->Length(), 3, 0.01);
        EXPECT_GT(Peak(ValuesOf(*whole->Sound()->Whole())), 0.5f);

        // An Ogg file's end is read before it plays; a FLAC file is found cut once its worker reaches the cut.
        const AudioSource& cut = Playing(Resources::Load<AudioClip>(format + "/Cut"));
        EXPECT_TRUE(RunUntil([&] { return !cut.IsPlaying(); }, 1));
        RunFor(0.1f);
        // Exactly one error is expected, which also shows that the whole file raised none and that
        // the cut one is not reported again while the run goes on.
        EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cut." + format)));
        EXPECT_THAT(ContentCheck::Run(), Contains(HasSubstr("Cut." + format)));
    }
}

// The failure happens before anyone follows the sound, so Follow has to report one that is already
// there and not just those that come later.
TEST_F(AudioTest, ASoundThatItsWorkerFindsCutBeforeTheClipFollowsItIsStillAnError) {
    const std::string bytes = Encode("-f lavfi -i anoisesrc=duration=3:sample_rate=44100", TempFolder() / "n.flac");
    WriteAsset("Cut.flac", bytes.substr(0, bytes.size() * 2 / 3));
    const std::shared_ptr<SoundStream> sound = SoundStream::Decode(Resources::FindFile("Cut.flac").value());
    (void)sound->Whole();  // As on a busy machine, where the worker is done before the clip goes on.
    AudioSystem::Get().Follow(sound);
    Step();
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Cut.flac")));
}

TEST_F(AudioTest, ALongSoundStartsWithoutBeingDecodedWholeOnTheMainThread) {
    // A plain wave file is also started without reading far ahead of its first block, as its demuxer would to look
    // for another kind of sound hidden in it.
    for (const std::string format : {"flac", "wav"}) {
        SCOPED_TRACE(format);
        const std::string name = "Long" + format;
        const std::string file = name + "." + format;
        WriteAsset(file, Encode("-f lavfi -i anoisesrc=duration=60:sample_rate=44100 -ac 2", TempFolder() / file));
        // Decoding the file in full on this thread gives the yardstick, so the limit below scales
        // with the speed of the machine.
        const double wholeDecode = ThreadSeconds([&] { (void)DecodeSound(Resources::FindFile(file).value()); });
        const auto clip = Resources::Load<AudioClip>(name);
        const double start = ThreadSeconds([&] { Playing(clip); });
        EXPECT_LT(start, wholeDecode / 10);
        // The length is exact although the sound has not been decoded whole for it.
        EXPECT_NEAR(clip->Length(), 60, 1e-6);
    }
}

TEST_F(AudioTest, TheRestOfASoundThatIsWaitedForIsDecodedByTheWaiterWhileEveryWorkerIsBusy) {
    WriteAsset("Busy.flac", Encode("-f lavfi -i anoisesrc=duration=3:sample_rate=44100", TempFolder() / "b.flac"));
    // Every worker is taken up by work that lasts ten seconds unless it is let go first.
    std::atomic<bool> isLetGo = false;
    // Counts the workers that have begun their task, and its partner those that have finished.
    std::atomic<int> started = 0;
    std::atomic<int> ended = 0;
    std::vector<Background::Future<void>> busy;
    for (int worker = 0; worker < Background::WorkerCount(); ++worker) {
        busy.push_back(Background::Run([&] {
            ++started;
            for (int wait = 0; wait < 1000 && !isLetGo; ++wait) {
                std::this_thread::sleep_for(std::chrono::milliseconds(10));
            }
            ++ended;
        }));
    }
    // Without this wait a worker might still be free to take up the decoding, and the test would
    // prove nothing.
    while (started < Background::WorkerCount()) {
        std::this_thread::yield();
    }
    const auto stream = SoundStream::Decode(Resources::FindFile("Busy.flac").value());
    // Decode hands back a sound of which only a part is there, so the call to Whole below has real
    // work left.
    EXPECT_FALSE(stream->IsWhole());
    EXPECT_NEAR(stream->Whole()->Seconds(), 3, 0.01);
    // The tasks still hold their workers, so the remaining samples can only have been decoded by
    // the thread that asked for them.
    EXPECT_EQ(ended, 0) << "waited for a worker";
    isLetGo = true;
}

TEST_F(AudioTest, AMixPastTheFirstBlockWaitsForTheSamplesItNeedsAndNotForTheWholeSound) {
    // A minute takes a worker far longer to decode than the part that the mix waits for.
    WriteAsset("Long.flac",
               Encode("-f lavfi -i anoisesrc=duration=60:sample_rate=44100 -ac 2", TempFolder() / "long.flac"));
    // Hides the RATE of Sounds: the voice is mixed at the file's own rate here, so a frame of the
    // mix is a frame of the sound.
    constexpr int RATE = 44100;
    const auto stream = SoundStream::Decode(Resources::FindFile("Long.flac").value());
    bool isWhole = false;
    // Arrived also sets isWhole, which ends the loop if the decoding finishes before the second is
    // seen.
    while (stream->Arrived(isWhole)->Seconds() < 1 && !isWhole) {
        std::this_thread::yield();  // Until a worker has handed over its first part, four seconds.
    }
    // If the sound were complete by now, the checks on waiting below would say nothing, so the
    // test stops.
    ASSERT_FALSE(isWhole);
    Voice voice(stream, {});
    voice.AwaitSamples(5 * RATE, RATE);  // Past that part.
    EXPECT_FALSE(stream->IsWhole()) << "the mix waited for the whole sound";
    // Five seconds of two values a frame, so the last 2 * RATE values are the fifth second, which
    // lies past the first part.
    std::vector<float> mix(2 * 5 * RATE);
    voice.MixInto(mix, RATE);
    EXPECT_GT(Peak(std::span(mix).last(2 * RATE)), 0.5f) << "the fifth second is heard";

    // What arrived is the same beginning as the whole sound's.
    const std::vector<float> part = ValuesOf(*stream->Reaching(5 * RATE, isWhole));
    const std::vector<float> whole = ValuesOf(*stream->Whole());
    EXPECT_NEAR(stream->Whole()->Seconds(), 60, 0.01);
    // Makes sure that the comparison covers more than five seconds of both channels, as std::equal
    // is also true for an empty range.
    ASSERT_GT(part.size(), 2 * 5 * RATE);
    EXPECT_TRUE(std::equal(part.begin(), part.end(), whole.begin()));
}

TEST_F(AudioTest, AStreamedSoundMixesTheSameSamplesAsAWholeOne) {
    // A loop that starts in the first block and ends far beyond it, and a voice that starts beyond it.
    WriteAsset("Streamed.flac", Encode("-f lavfi -i anoisesrc=duration=3:sample_rate=44100", TempFolder() / "3.flac"));
    const SampleBuffer sound = *DecodeSound(Resources::FindFile("Streamed.flac").value());
    // Plays the same two voices on whichever clip it is given and returns what they mixed to, so
    // that the two runs differ only in where the samples come from.
    const auto mixOf = [&](std::shared_ptr<AudioClip> clip) {
        auto& looping = SceneObject::Create().AddComponent<AudioSource>();
        looping.SetClip(clip);
        looping.SetLooping(true);
        looping.SetLoopRange(0.25, 0);
        // An uneven pitch makes the voice read between samples. At 1.37 five seconds cover 6.85 s
        // of sound: one pass of 3 s, one of 2.75 s from the loop's start and part of another, so
        // the seam is crossed twice.
        looping.SetPitch(1.37f);
        looping.SetVolume(0.4f);
        looping.Play();
        auto& late = SceneObject::Create().AddComponent<AudioSource>();
        late.SetClip(clip);
        // Leaves 0.8 s of the sound to play. At volume 0.4 each, the two voices together stay
        // within 0.8.
        late.SetPlayTime(2.2);
        late.SetVolume(0.4f);
        late.Play();
        RunFor(5);
        const std::vector<float> mix = TakeMix();
        looping.Stop();
        late.Stop();
        // Lets the stopped voices die away and throws that rest away, so the next run starts from
        // silence.
        RunFor(0.1f);
        TakeMix();
        return mix;
    };
    const std::vector<float> streamed = mixOf(Resources::Load<AudioClip>("Streamed"));
    const std::vector<float> whole = mixOf(ClipOf(sound));
    EXPECT_TRUE(streamed == whole);
    // Two silent mixes would be equal as well.
    EXPECT_GT(Peak(streamed), 0.4f);
}

TEST_F(AudioTest, SixteenBitSamplesAreKeptInHalfTheRoomAndSoundTheSame) {
    const std::string flac =
        Encode("-f lavfi -i anoisesrc=duration=2:sample_rate=44100 -ac 2 -sample_fmt s16", TempFolder() / "n.flac");
    WriteAsset("Noise.flac", flac);
    // Made from the FLAC file that the first Encode left in the folder, so both hold the same
    // samples and the order of the two calls matters.
    WriteAsset("Noise.wav",
               Encode("-i '" + (TempFolder() / "n.flac").string() + "' -c:a pcm_f32le", TempFolder() / "n.wav"));
    const SampleBuffer kept = *DecodeSound(Resources::FindFile("Noise.flac").value());
    const SampleBuffer floats = *DecodeSound(Resources::FindFile("Noise.wav").value());
    // Samples of sixteen bits go into ShortSamples and leave the float list empty, at two bytes a
    // value in place of four.
    EXPECT_TRUE(kept.Samples.empty());
    EXPECT_EQ(kept.ShortSamples.size(), floats.Samples.size());
    EXPECT_TRUE(ValuesOf(kept) == floats.Samples);

    const auto mixOf = [&](const SampleBuffer& sound) {
        AudioSource& source = Playing(ClipOf(sound));
        source.SetPitch(0.83f);
        // At pitch 0.83 two seconds last about 2.41 s, so the run takes in the end of the sound
        // and nothing is left over for the next mix. The two calls below may therefore run in
        // either order.
        RunFor(2.5f);
        return TakeMix();
    };
    EXPECT_TRUE(mixOf(kept) == mixOf(floats));
}

// The expected samples are built by hand: the sound once from its start, then the part from INTRO
// on again and again. TakeMix gives one value a frame, so 2 * RATE values are two seconds.
TEST_F(AudioTest, MusicPlaysItsIntroOnceAndThenLoopsToTheSample) {
    constexpr std::size_t INTRO = 10007;  // Neither seam falls on a frame's edge.
    const SampleBuffer sound = Ramp(0.61);
    auto& player = SceneObject::Create().AddComponent<IntroLoopPlayer>();
    player.Play(MusicOf(sound, static_cast<double>(INTRO) / RATE));
    RunFor(2);

    std::vector<float> expected = sound.Samples;
    while (expected.size() < 2 * RATE) {
        expected.insert(expected.end(), sound.Samples.begin() + INTRO, sound.Samples.end());
    }
    expected.resize(2 * RATE);
    EXPECT_TRUE(TakeMix() == expected);
    // The playhead counts within the sound, not from the start of playing, and stands one past the
    // last sample mixed. Values on the ramp differ, so an equal value means the right place.
    EXPECT_EQ(sound.Samples[player.PlayheadSamples() - 1], expected.back());
}

TEST_F(AudioTest, MusicThatHasFadedOutLetsGoOfItsSamplesAndPlaysAgain) {
    WriteAsset("Theme.wav", WavFile(Steady(0.5f, 1)));
    auto music = std::make_shared<IntroLoopAudio>();
    music->audioClip = Resources::Load<AudioClip>("Theme");
    auto& player = SceneObject::Create().AddComponent<IntroLoopPlayer>();
    player.Play(music);
    player.Play(MusicOf(Steady(0.1f, 1)), 0.5f);
    // While it fades out the old music is still heard, so its samples may not go yet.
    EXPECT_TRUE(music->audioClip->IsLoaded());
    RunFor(0.6f);
    EXPECT_FALSE(music->audioClip->IsLoaded());

    player.Play(music);
    // Without a fade the full level is there at once and nothing of the replaced music is left in
    // it.
    EXPECT_EQ(LevelAfter(0.25f), 0.5f);
}

// Half way through the first fade the parts are 0.8 * 0.5 and 0.4 * 0.5.
TEST_F(AudioTest, MusicCrossFadesAndAChangeHalfWayCutsNothingOff) {
    auto& player = SceneObject::Create().AddComponent<IntroLoopPlayer>();
    player.Play(MusicOf(Steady(0.8f, 1)));
    player.Play(MusicOf(Steady(0.4f, 1)), 1);
    EXPECT_NEAR(LevelAfter(0.5f), 0.4f + 0.2f, 1e-4);

    player.Play(MusicOf(Steady(0.1f, 1)), 1);
    // The first music goes on with its old fade, down to a quarter: 0.2. The second turns round at
    // 0.5 and has lost a quarter of that: 0.4 * 0.375 = 0.15. The third has come up to a quarter:
    // 0.025.
    EXPECT_NEAR(LevelAfter(0.25f), 0.2f + 0.15f + 0.025f, 1e-4);

    player.Stop(0.5f);
    // A player that is fading out already counts as stopped, though it can still be heard.
    EXPECT_FALSE(player.IsPlaying());
    EXPECT_GT(LevelAfter(0.25f), 0);
    EXPECT_EQ(LevelAfter(0.3f), 0);
}

TEST_F(AudioTest, SoundKeepsTimeOnTheCardAndWithoutOne) {
    for (const char* driver : {"dummy", "no-such-driver"}) {
        SCOPED_TRACE(driver);
        // Set before the restart, because the new run opens its sound output with it.
        setenv("SDL_AUDIODRIVER", driver, true);
        Restart([](RuntimeOptions& options) {
            options.isHeadless = false;
            // Without a fixed step the run goes by the real clock, so the clip must end in real
            // time, with a device or without.
            options.fixedStep.reset();
        });
        const AudioSource& source = Playing(ClipOf(Steady(0.5f, 0.1)));
        EXPECT_TRUE(source.IsPlaying());
        EXPECT_TRUE(RunUntil([&] { return !source.IsPlaying(); }));
        const auto isWarning = [](const std::string& line) { return line.starts_with("There is no sound card"); };
        EXPECT_EQ(std::ranges::count_if(LogLines(), isWarning), driver == std::string("dummy") ? 0 : 1);
    }
    // The environment belongs to the whole process, so later tests would otherwise inherit the
    // driver.
    unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace Engine
