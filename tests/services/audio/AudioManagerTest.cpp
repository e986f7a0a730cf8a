/*
 * Checks the audio manager mainly through the mix it produces: one-shots with their haptics,
 * voices, volumes, the pool of tracks, the loading of clips and the routing to mixer groups. The
 * manager's tests share the small table of AudioServicesTest, whose constructor also starts the
 * capture. The test of the shipped music builds on the plain EngineTest and has to start the
 * capture itself. Where a call is meant to be refused, the log or the errors are compared as well.
 */
#include <set>

#include "AudioServicesTest.h"
#include "engine/assets/ContentCheck.h"
#include "engine/audio/AudioMixerGroup.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/IntroLoopAudio.h"
#include "services/audio/PraxAudioPlayer.h"
#include "services/audio/PraxAudioSetting.h"
#include "services/audio/PraxStringHelper.h"
#include "services/audio/VibrationManager.h"

namespace Marlo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using AudioManagerTest = AudioServicesTest;
using ShippedAudioTest = EngineTest;

TEST_F(AudioManagerTest, OneShotsPlayTheChosenVariationAndOverlap) {
    // The return value is the index of the variation played. An index outside the three clips
    // falls back to 0, and a row without clips or an unknown key gives -1. What is heard is
    // Eighth, index 2, plus Half, index 0.
    EXPECT_EQ(Audio().PlaySoundOneShotMono("Three", 2), 2);
    EXPECT_EQ(Audio().PlaySoundOneShotMono("Three", 5), 0);
    EXPECT_EQ(Audio().PlaySoundOneShotMono("Mute", 5), -1);
    EXPECT_EQ(Audio().PlaySoundOneShotMono("Unlisted"), -1);
    EXPECT_EQ(LevelAfter(0.1f), 0.125f + 0.5f);
    // Of the two rows named Three the first is in use, since the second holds a single silent
    // clip.
    EXPECT_THAT(LogLines(), Contains("SFX ID 重複: Three"));

    std::set<int> heard;
    // If the picks are even, the odds that thirty of them miss one of the three variations are
    // about 3 * (2/3)^30, or 1 in 64,000.
    for (int count = 0; count < 30; ++count) {
        heard.insert(Audio().PlaySoundOneShotMono("Three"));
    }
    EXPECT_THAT(heard, ElementsAre(0, 1, 2));
}

TEST_F(AudioManagerTest, HapticsGoWithPlainOneShotsOnAnIPhoneOnly) {
    VibrationManager::I().Invoke(VibrationType::Vibrate);
    Audio().PlaySoundOneShotMono("Three");
    RunFor(0.1f);
    // This call turns the device into an iPhone, so the vibration and the sound above were asked
    // for on another platform and left no haptics.
    EXPECT_THAT(IPhoneHaptics(), IsEmpty());

    // The call with an AudioParam plays the sound without its vibration; the taps that follow come
    // from the plain call.
    Audio().PlaySoundOneShotMono("Three", AudioParam{2});
    Audio().PlaySoundOneShotMono("Three");
    Step(2);
    EXPECT_THAT(IPhoneHaptics(), ElementsAre(Haptic::LightTap));
    Step(2);
    Audio().PlaySoundOneShotMono("Mute");
    EXPECT_THAT(IPhoneHaptics(), ElementsAre(Haptic::LightTap, Haptic::FirmTap, Haptic::LightTap));
}

TEST_F(AudioManagerTest, VoicesFollowTheLanguageAndTheirProbability) {
    Audio().ChangeVoiceAssetsRefs(VoiceType::ZH);
    Audio().PlayVoice("Hm");
    Audio().PlayVoice("Rare");
    // The ZH table has Hm as Quarter and no row for Rare, so a single clip at 0.25 is heard.
    EXPECT_EQ(LevelAfter(0.5f), 0.25f);

    Audio().ChangeVoiceAssetsRefs(VoiceType::EN);
    // A copy of Rare now adds 0.02 * 0.5 = 0.01, so even 80 at once stay below 1, and dividing the
    // level by 0.01 counts the copies. With a probability of 0.25, 20 of the 80 calls are expected
    // to sound.
    Audio().SetVoiceVolume(0.02f);
    RunFor(1);
    for (int count = 0; count < 80; ++count) {
        Audio().PlayVoice("Rare");
    }
    EXPECT_NEAR(LevelAfter(0.1f) / (0.02f * 0.5f), 20, 10);
}

TEST_F(AudioManagerTest, ALoopIsGaplessInTheMix) {
    Audio().PlaySoundLoop("Half");
    RunFor(3.5f);
    const std::vector<float> mix = Sounds::TakeMix();
    // Counts the samples that are exactly 0.5. The one-second clip meets its own start three times
    // in 3.5 s, and a single missing or altered sample at a join would lower the count.
    EXPECT_EQ(std::ranges::count(mix, 0.5f), 3.5 * Sounds::RATE);
}

TEST_F(AudioManagerTest, AVolumeOfHalfAThousandthIsSilentOnEveryPlayer) {
    Audio().ChangeVoiceAssetsRefs(VoiceType::EN);
    Audio().PlaySoundLoop("Eighth");
    Audio().PlayAmbience("Eighth", 1, 0);
    Audio().PlayMusicLoop("Barless", 0, 1);
    EXPECT_EQ(LevelAfter(0.1f), 0.75f);

    const auto setAll = [](float volume) {
        Audio().SetSoundVolume(volume);
        Audio().SetAmbienceVolume(volume);
        Audio().SetMusicVolume(volume);
        Audio().SetVoiceVolume(volume);
    };
    setAll(0.0005f);
    // The reading is dropped; it clears the capture of what was mixed before the change and just
    // after it.
    LevelAfter(0.6f);
    Ref<AudioSource> cinema;
    ASSERT_TRUE(Audio().TryGetCinemaSoundSrc(cinema));
    // The cinema source, a voice and the music are started while the volume is already tiny, so
    // the check covers new sounds as well as running ones.
    cinema->PlayOneShot(Resources::Load<AudioClip>("Test/Half"));
    Audio().PlayVoice("Hm");
    Audio().PlayMusicLoop("Barless", 0, 1);
    RunFor(1);
    EXPECT_EQ(Sounds::Peak(Sounds::TakeMix()), 0);
    EXPECT_EQ(Audio().SoundVolume(), 0);
    EXPECT_EQ(Audio().MusicVolume(), 0);

    setAll(0.5f);
    // The loops went on unheard and return at half of 0.75. The cinema clip and the voice last one
    // second and are over by now.
    EXPECT_EQ(LevelAfter(0.6f), 0.375f);
}

TEST_F(AudioManagerTest, AVolumeChangeDuringFadeOutsReachesEveryOtherTrack) {
    const auto first = Audio().PlayAmbience("Half", 1, 0);
    const auto second = Audio().PlayAmbience("Half", 1, 0);
    Audio().PlayAmbience("Quarter", 1, 0);
    Audio().StopAmbience(first, 5);
    Audio().StopAmbience(second, 5);

    // Muting ends both five-second fades at once, before any frame runs. Quarter was started after
    // the two and must still be reached while they drop out.
    Audio().SetIsMuteAmbience(true);
    EXPECT_FALSE(first->IsHandling() || second->IsHandling());
    EXPECT_EQ(LevelAfter(0.6f), 0);
}

TEST_F(AudioManagerTest, ThePoolGrowsAndATrackStoppedTwiceServesOneSoundAtATime) {
    const auto stopped = Audio().PlayAmbience("Half", 1, 0);
    Audio().PlaySoundLoop("Eighth");  // With the three default tracks, all five are now held.
    Audio().StopAmbience(stopped, 1);
    Audio().StopAmbience(stopped, 1);

    // The stopped track is handed out again at once, although its fade has had no time to run, so
    // five tracks are still enough. Two stops must not make it available twice: the next loop
    // needs another track, and the pool grows to ten.
    EXPECT_EQ(Audio().PlaySoundLoop("Quarter"), stopped);
    EXPECT_EQ(PraxAudioPlayer::Pool().MaxInitializeCount, 5);
    EXPECT_NE(Audio().PlaySoundLoop("Quarter"), stopped);
    EXPECT_EQ(PraxAudioPlayer::Pool().MaxInitializeCount, 10);
    // The one-second fades would be over by now. The full sum shows that they did not carry over
    // to the track's new sound.
    EXPECT_EQ(LevelAfter(2), 0.125f + 0.25f + 0.25f);
}

TEST_F(AudioManagerTest, ClipsThatWereNotHeardForAWhileAreUnloaded) {
    // Playing Half a second time makes Quarter the clip that has gone unheard the longest when
    // Eighth arrives, so Quarter is the one unloaded. Resources::Load below does not bring the
    // samples back, which is why IsLoaded can still be false after it.
    for (const char* key : {"Half", "Quarter", "Half", "Eighth"}) {
        Audio().StopLoopSound(Audio().PlaySoundLoop(key));
    }
    EXPECT_TRUE(Resources::Load<AudioClip>("Test/Half")->IsLoaded());
    EXPECT_FALSE(Resources::Load<AudioClip>("Test/Quarter")->IsLoaded());

    Audio().PreloadAudio("Quarter");
    Audio().PreloadAudio("Unlisted");
    EXPECT_TRUE(Resources::Load<AudioClip>("Test/Quarter")->IsLoaded());
    EXPECT_THAT(TakeErrors(), ElementsAre("Music dict not have Unlisted"));
}

TEST_F(AudioManagerTest, AnUnknownMixerGroupGivesTheDefaultRoute) {
    // The loaded setting is shared, so this edit reaches the manager. A default group at 0.25 can
    // be told by ear from Cellar at 0.5 and from no group at all.
    Resources::Load<PraxAudioSetting>("Settings/AudioSetting")->SoundDefault = std::make_shared<AudioMixerGroup>();
    Resources::Load<PraxAudioSetting>("Settings/AudioSetting")->SoundDefault->Volume = 0.25f;
    Audio().PlaySoundLoop("Half");
    Audio().SetSoundMixer("Cellar");
    // The loop that is already playing follows each change of group: 0.5 * 0.5 in Cellar, 0.5 *
    // 0.25 in the default group and a plain 0.5 without one.
    EXPECT_EQ(LevelAfter(0.1f), 0.25f);

    Audio().SetSoundMixer("Attic");
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("Attic")));
    EXPECT_EQ(LevelAfter(0.1f), 0.125f);

    Audio().SetSoundMixer(std::shared_ptr<AudioMixerGroup>());
    EXPECT_EQ(LevelAfter(0.1f), 0.5f);
}

TEST_F(AudioManagerTest, TheContentCheckFindsRepeatedKeysAndStaleBars) {
    Restart([this](RuntimeOptions& options) { options.assetFolders = {TempFolder() / "assets"}; });
    // Changes the loaded asset, not its file, and so has to come after the restart.
    Resources::Load<PraxAudioSetting>("Settings/AudioSetting")->Music.Datas.front().Bars = {50000, 100000};
    const std::vector<std::string> problems = ContentCheck::Run();
    EXPECT_THAT(problems, Contains(HasSubstr("\"Silent\" has Bars")));
    EXPECT_THAT(problems, Contains(HasSubstr("\"Three\" is listed twice")));
}

TEST_F(ShippedAudioTest, EveryPieceOfMusicLoopsWithoutAClickOrAGap) {
    AudioSystem::Get().StartCapture();
    for (const AudioData& music : Resources::Load<PraxAudioSetting>("Settings/AudioSetting")->Music.Datas) {
        SCOPED_TRACE(music.Key);
        // The lines below go through this pointer, so a piece without it ends the test here.
        ASSERT_TRUE(music.IntroAudio());
        PraxAudioManager::I()->PlayMusicLoop(music.Key, 0, 1);
        // The capture is emptied after each piece, so index 0 of the mix is the piece's first
        // sample, and the first sample after the jump back sits at the clip's sample count.
        const std::int64_t seam = music.IntroAudio()->audioClip->SampleCount();
        RunFor(music.IntroAudio()->audioClip->Length() + 0.5f);

        const std::vector<float> mix = Sounds::TakeMix();
        std::vector<float> steps(mix.size());
        std::adjacent_difference(mix.begin(), mix.end(), steps.begin());
        constexpr int NEAR = 100;
        // An element of steps is a sample minus the one before it, so the one at the seam is the
        // jump across the join. It may be at most twice the largest of the 100 steps before it:
        // after steps of up to 0.01, a jump of 0.03 counts as a click.
        EXPECT_LE(std::abs(steps.at(seam)), 2 * Sounds::Peak(std::span(steps).subspan(seam - NEAR, NEAR)));
        EXPECT_GT(Sounds::Peak(std::span(mix).subspan(seam, NEAR)), 0);
    }
}

TEST(PraxStringHelperTest, MeasuresEditsAndFindsTheFirstNearestKey) {
    using namespace PraxStringHelper;
    EXPECT_EQ(LevenshteinDistance("kitten", "sitting"), 3);
    // Characters are counted, not bytes: the two take six bytes in UTF-8.
    EXPECT_EQ(LevenshteinDistance("", "灯塔"), 2);
    EXPECT_EQ(LevenshteinDistance("form", "from"), 2);
    EXPECT_EQ(GetDamerauLevenshteinDistance("form", "from"), 1);
    // Swapping to "ac" and then inserting the b would take two edits, but a swapped pair is not
    // edited again here, so the distance is 3.
    EXPECT_EQ(GetDamerauLevenshteinDistance("ca", "abc"), 3);
    // "cot" and "cut" are both one edit away, and the earlier one wins.
    EXPECT_EQ(GetNearestStr(std::vector<std::string>{"dog", "cot", "cut"}, "cat"), "cot");
    EXPECT_EQ(GetPostFixStr("UI/Menu/UI/Tap", "UI/"), "Menu/Tap");
}

}  // namespace
}  // namespace Marlo
