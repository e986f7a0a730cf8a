/*
 * Checks the looping ambience beds and the components that start sounds by themselves, using clips
 * whose level is known. A test builds components from JSON or calls a manager, runs the engine for
 * a while and compares the level of the mix with the sum of what should be sounding. On the Ramp
 * clip the level also gives the playhead, as seconds divided by four, which shows whether a sound
 * went on or started over. The times of successive LevelAfter and RunFor calls add up, so the
 * order of the checks matters.
 */
#include "AudioServicesTest.h"
#include "services/audio/AdjustableSoundSwitch.h"
#include "services/audio/AmbientManager.h"
#include "services/audio/AudioEvent.h"
#include "services/audio/PanoramicAmbient.h"
#include "services/audio/PraxMouseSoundEventTrigger.h"
#include "services/audio/UIAmbience.h"

namespace Marlo {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

using AmbienceTest = AudioServicesTest;
using SoundTriggerTest = AudioServicesTest;

TEST_F(AmbienceTest, BedsAreToldApartBySoundAndVolume) {
    AmbientManager& ambience = *AmbientManager::I();
    ambience.Join({"Half", 0.5f, 2});
    ambience.Join({"Half", 0.5f, 3});
    ambience.Join({"Half", 0.25f, 0});
    ambience.Join({"Unlisted"});
    EXPECT_THAT(LogLines(), Contains("Join enviroment 'Half' is duplicated"));
    // 2.1 s lies past the first bed's two-second fade but inside the three seconds of the refused
    // duplicate, so a full 0.5 * 0.5 shows that the first fade was kept. The quieter Half is a bed
    // of its own and adds 0.5 * 0.25.
    EXPECT_EQ(LevelAfter(2.1f), 0.25f + 0.125f);

    // The fade time is no part of a bed's identity: this leaves the bed that was joined with a
    // fade of 2. The second call finds nothing to leave and logs it.
    ambience.Leave({"Half", 0.5f, 0});
    ambience.Leave({"Half", 0.5f, 0});
    EXPECT_THAT(LogLines(), Contains("Try to leave enviroment 'Half : 0.5' is not exist").Times(1));
    EXPECT_EQ(LevelAfter(0.1f), 0.125f);

    AudioEvent{.Action = AudioAction::ClearAmbience}.Trigger();
    // Clearing fades the bed over about a second: it is still heard after 0.9 s and gone at 1.1 s.
    EXPECT_GT(LevelAfter(0.9f), 0);
    EXPECT_EQ(LevelAfter(0.2f), 0);
}

TEST_F(AmbienceTest, ASceneLeavesTheRowThatItJoined) {
    // Bit 1 is set in both masks, and Ch1 takes just the first row. Ch2 matches through bit 2 and
    // gets the second row; Ch3 matches neither and stays silent.
    const std::vector<PanoramicAmbient> rows{{0b0010, {"Half", 1, 0}}, {0b0110, {"Quarter", 1, 0}}};
    PanoramicAmbientHold hold;
    hold.Join(rows, Chapter::Ch1);
    EXPECT_EQ(LevelAfter(0.1f), 0.5f);
    hold.Leave();
    EXPECT_EQ(LevelAfter(0.1f), 0);

    hold.Join(rows, Chapter::Ch3);
    EXPECT_EQ(LevelAfter(0.1f), 0);
    hold.Join(rows, Chapter::Ch2);
    EXPECT_EQ(LevelAfter(0.1f), 0.25f);
}

// On the way home the menu's bed takes over before the room is unloaded.
TEST_F(AmbienceTest, ASceneWhoseBedTheMenuFadedOutLeavesTheMenusBedAlone) {
    // At 0.5 the menu's bed differs from the scene's in volume. At 1 both have the same sound and
    // volume, and the scene's Leave must not take the menu's bed for its own.
    for (const float menuVolume : {0.5f, 1.f}) {
        SCOPED_TRACE(menuVolume);
        // A mask of -1 has every bit set, so the row fits any chapter.
        const std::vector<PanoramicAmbient> rows{{-1, {"Half", 1, 0}}};
        PanoramicAmbientHold hold;
        hold.Join(rows, Chapter::Ch1);
        SceneObject& menu = Make(fmt::format(R"({{"UIAmbience": {{"ChapterAmbiences": [
            {{"Chapter": 1, "Ambience": {{"Sound": "Half", "Volume": {}, "FadeTime": 0}}}}]}}}})",
                                             menuVolume));
        menu.GetComponent<UIAmbience>()->ChangerChapter(Chapter::Ch1);
        hold.Leave();
        EXPECT_THAT(LogLines(), Not(Contains(HasSubstr("Try to leave"))));
        EXPECT_NEAR(LevelAfter(1.1f), 0.5f * menuVolume, CLOSE);
        menu.Destroy();
        EXPECT_EQ(LevelAfter(1.1f), 0);
    }
}

TEST_F(AmbienceTest, TheMenusBedFollowsItsChapterAndEndsWithIt) {
    SceneObject& menu = Make(R"({"UIAmbience": {"ChapterAmbiences": [
        {"Chapter": 1, "Ambience": {"Sound": "Half"}},
        {"Chapter": 2, "Ambience": {"Sound": "Ramp", "FadeTime": 0}},
        {"Chapter": 3, "Ambience": {"Sound": "Ramp", "FadeTime": 0}}]}})");
    UIAmbience& ambience = *menu.GetComponent<UIAmbience>();
    ambience.ChangerChapter(Chapter::Ch1);
    EXPECT_EQ(LevelAfter(1.1f), 0.5f);

    ambience.ChangerChapter(Chapter::Ch2);
    RunFor(1);
    ambience.ChangerChapter(Chapter::Ch3);
    ambience.ChangerChapter(Chapter::Ch4);
    // Ch3 names the same bed as Ch2, and Ch4 has no row. Neither change disturbs the ramp: 1 s
    // before them and 2 s after put it at 3 / 4.
    EXPECT_NEAR(LevelAfter(2), 0.75f, CLOSE);

    menu.Destroy();
    EXPECT_EQ(LevelAfter(0.1f), 0);
}

TEST_F(SoundTriggerTest, ALoopSoundsWhileItsComponentIsEnabled) {
    SceneObject& kettle = Make(R"({"LoopSoundPlayer": {"m_loopSound": "Half"}})");
    EXPECT_EQ(LevelAfter(1.5f), 0.5f);
    kettle.SetActive(false);
    EXPECT_EQ(LevelAfter(0.1f), 0);
    kettle.SetActive(true);  // The run now ends with the loop still playing.
    EXPECT_EQ(LevelAfter(0.1f), 0.5f);
}

TEST_F(SoundTriggerTest, RandomSoundsComeAtOnceAndThenAtTheirIntervalsWhileEnabled) {
    for (const char* json : {R"({"RandomIntervalSound": {"m_sound": "Half", "m_min": 2, "m_max": 2.5}})",
                             R"({"RandomSoundTrigger": {"m_soundGroup": "Half", "m_isPolling": true,
                                 "m_pollingMin": 2, "m_pollingMax": 2.5}})"}) {
        SCOPED_TRACE(json);
        SceneObject& gull = Make(json);
        // Counted from the start, the clip is heard at 0.1 s and over by 1.9 s. The next one
        // starts between 2 and 2.5 s and lasts a second, so 2.8 s falls inside it whichever
        // interval was drawn.
        EXPECT_EQ(LevelAfter(0.1f), 0.5f);
        EXPECT_EQ(LevelAfter(1.8f), 0);
        EXPECT_EQ(LevelAfter(0.9f), 0.5f);

        gull.SetActive(false);
        // This reading is dropped. It takes the tail of the last sound out of the capture, so that
        // the peak below covers just the five seconds in which the inactive object must stay
        // silent.
        LevelAfter(1);
        RunFor(5);
        EXPECT_EQ(Sounds::Peak(Sounds::TakeMix()), 0);
    }

    // Equal limits pin the random pitch to 2, so half a second of playing covers one second of the
    // ramp, which is 1 / 4.
    Make(R"({"RandomSoundTrigger": {"m_soundGroup": "Ramp", "m_isPolling": true,
             "m_isAdjusting": true, "m_pitchMin": 2, "m_pitchMax": 2}})");
    EXPECT_NEAR(LevelAfter(0.5f), 0.25f, CLOSE);
}

TEST_F(SoundTriggerTest, ASwitchGoesOnWhereItStoppedAndTicksWhileOn) {
    IPhoneHaptics();
    auto& brush = *Make(R"({"AdjustableSoundSwitch": {"m_sound": "Ramp", "IsVibrate": true}})")
                       .GetComponent<AdjustableSoundSwitch>();
    brush.On();
    RunFor(0.1f);
    // A second On does not restart the sound: the ramp is then read at 0.2 s, not at 0.1 s.
    brush.On();
    EXPECT_NEAR(LevelAfter(0.1f), 0.2f / 4, CLOSE);

    brush.Off();
    EXPECT_EQ(LevelAfter(1), 0);
    EXPECT_THAT(IPhoneHaptics(), ElementsAre(Haptic::LightTap, Haptic::FirmTap, Haptic::LightTap));

    brush.On();
    // The playhead kept moving through the fade-out and then stood still, so the fade's length
    // counts and the rest of the second spent off does not. The tolerance of 0.01 is 0.04 s of
    // ramp.
    EXPECT_NEAR(LevelAfter(0.5f), (0.2f + AdjustableSoundSwitch::FADE_DURATION + 0.5f) / 4, 0.01f);
    brush.SetEnabled(false);
    EXPECT_EQ(LevelAfter(0.1f), 0);
}

TEST_F(SoundTriggerTest, AReleaseMatchesTheVariationOfItsPress) {
    auto& button = *Make(R"({"PraxMouseSoundEventTrigger": {"MouseDown": "Three", "MouseUp": "Three"}})")
                        .GetComponent<PraxMouseSoundEventTrigger>();
    // A release that drew its own variation could match the press by chance, which eight rounds in
    // a row make unlikely.
    for (int count = 0; count < 8; ++count) {
        button.OnPointerDown({});
        const float press = LevelAfter(0.1f);
        button.OnPointerUp({});
        EXPECT_EQ(LevelAfter(0.1f), 2 * press);
        // Lets both one-second clips end, so that the next press is heard alone.
        RunFor(1);
    }
}

}  // namespace
}  // namespace Marlo
