/*
 * Plays short films encoded on the spot and finds out from the colour of the picture which frame
 * is shown. The fixture encodes a film, stores it as an asset, makes a player that draws into a
 * texture and starts to capture sound. The tests then run frames and compare the picture with the
 * clock, the events and the sound level. Since the frame number is in the picture itself, a late,
 * skipped or flipped picture shows up as a wrong number.
 */
#include "../Ffmpeg.h"
#include "engine/audio/AudioSystem.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "engine/system/Screen.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"
#include "engine/video/VideoPlayer.h"
#include "support/EngineTest.h"
#include "support/LoopbackServer.h"
#include "support/Sounds.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;

constexpr int FRAME_COUNT = 60;
// Must agree with r=4*N in the filter below. The last frame has 59 * 4 = 236, which still fits a
// byte, and rounding forgives an error of one level from the compression.
constexpr int RED_PER_FRAME = 4;

/// Three seconds at 20 frames a second with a tone. The top half grows redder with each frame; the bottom is blue.
class VideoPlayerTest : public EngineTest {
protected:
    VideoPlayerTest() {
        // Static, so the film is encoded once and later tests reuse its bytes. The backslash
        // before a comma keeps it inside the expression instead of ending the filter. "-g 16" puts
        // key frames at most 16 frames apart, and "faststart" moves the index to the front, so
        // that a film cut in half still has it.
        static const std::string film = Encode(
            "-f lavfi -i 'color=size=100x60:rate=20:duration=3,format=gbrp,geq=r=4*N*lt(Y\\,30):g=0:b=255*gte(Y\\,30)' "
            "-f lavfi -i sine=duration=3 -c:v libx264 -crf 4 -g 16 -pix_fmt yuv420p -movflags faststart",
            TempFolder() / "film.mp4");
        m_film = film;
        WriteAsset("Film.mp4", film);
        m_player = Make(R"({"AudioSource": {}, "VideoPlayer": {"clip": "Film", "audioSource": "."}})")
                       .GetComponent<VideoPlayer>();
        m_player->TargetTexture = std::make_shared<RenderTexture>(64, 64);
        AudioSystem::Get().StartCapture();
    }

    // Rows count from the bottom: Height / 8 lies in the blue half and Height * 7 / 8 in the red
    // one. A red of 39 gives 9.75 and is rounded to frame 10, where whole-number division would
    // say 9.
    static int FrameIn(const Picture& picture) {
        EXPECT_GT(picture.At(picture.Width / 2, picture.Height / 8).b, 240) << "the picture is upside down or missing";
        return static_cast<int>(
            std::lround(picture.At(picture.Width / 2, picture.Height * 7 / 8).r / double{RED_PER_FRAME}));
    }
    int ShownFrame() const { return FrameIn(m_player->TargetTexture->Read()); }

    std::string m_film;
    Ref<VideoPlayer> m_player;
};

TEST_F(VideoPlayerTest, PlaysPictureAndSoundToAnExactEnd) {
    // The events go into one list, so the checks cover their order as well as their number.
    std::vector<std::string> notices;
    int readyFrames = 0;
    m_player->FrameReady.Add([&](std::int64_t) { ++readyFrames; });
    m_player->Prepared.Add([&] { notices.push_back("prepared"); });
    m_player->EndReached.Add(
        [&] { notices.push_back(fmt::format("end {} {}", m_player->Clock(), m_player->Frame())); });

    m_player->Prepare();
    // Preparing is not finished within the call; the event and the first picture come with the
    // next frame.
    EXPECT_FALSE(m_player->IsPrepared());
    Step();
    EXPECT_THAT(notices, ElementsAre("prepared"));
    EXPECT_EQ(ShownFrame(), 0);
    // Taking the mix also leaves the later peak to the sound since Play.
    EXPECT_EQ(Sounds::Peak(Sounds::TakeMix()), 0);

    m_player->Play();
    RunFor(0.5f);
    // Half a second at 20 frames a second is frame 10.
    EXPECT_EQ(ShownFrame(), 10);
    EXPECT_GT(Sounds::Peak(Sounds::TakeMix()), 0.1f);

    RunFor(2.5f);
    // The clock stops at exactly 3 and the frame number at 60, one past the last index, while the
    // picture stays at 59. The count of ready frames includes frame 0, which was shown before
    // playing began.
    EXPECT_THAT(notices, ElementsAre("prepared", "end 3 60"));
    EXPECT_FALSE(m_player->IsPlaying());
    EXPECT_EQ(readyFrames, FRAME_COUNT);
    EXPECT_EQ(ShownFrame(), FRAME_COUNT - 1);
}

TEST_F(VideoPlayerTest, ShowsEachFrameOnTimeWhileTheNextIsDecodedAhead) {
    // At 60 steps a second one picture stays for three steps. At 12 a step moves on by 20 / 12,
    // about 1.67 pictures, so some are skipped and the one decoded ahead may not be the one
    // needed.
    for (const double framesPerSecond : {60.0, 12.0}) {  // Faster and slower than the video.
        Restart([&](RuntimeOptions& options) { options.fixedStep = 1 / framesPerSecond; });
        m_player = Make(R"({"VideoPlayer": {"clip": "Film"}})").GetComponent<VideoPlayer>();
        const VideoFormat size = m_player->Format();
        // The video's own size, because a scaled picture could not be compared with the decoder's
        // pixel by pixel.
        m_player->TargetTexture = std::make_shared<RenderTexture>(size.Width, size.Height);
        VideoDecoder truth(TempFolder() / "film.mp4");
        m_player->Play();
        std::vector<std::int64_t> wrong;
        const auto check = [&] {
            // A second decoder, used only by the test, supplies the picture for the number the
            // player claims to show, so number and picture have to agree after every step.
            if (m_player->TargetTexture->Read().Pixels != truth.Decode(m_player->Frame()).Pixels) {
                wrong.push_back(m_player->Frame());
            }
        };
        while (m_player->Clock() < 2) {
            Step();
            check();
        }
        m_player->Seek(0.5);  // Away from the frame decoded ahead.
        Step();
        check();
        EXPECT_THAT(wrong, testing::IsEmpty()) << framesPerSecond << " frames a second";
    }
}

TEST_F(VideoPlayerTest, PausesAndSeeksBothWays) {
    int seeks = 0;
    m_player->SeekCompleted.Add([&] { ++seeks; });
    m_player->Play();
    RunFor(0.5f);
    m_player->Pause();
    // A jump ahead, short and long jumps back, and then the latest place for the second key frame
    // and the frame just before it. A player that was not really paused would be four pictures
    // further after 0.2 seconds.
    for (const int frame : {50, 47, 3, 16, 15}) {
        m_player->Seek(frame / m_player->FrameRate());
        RunFor(0.2f);
        EXPECT_EQ(ShownFrame(), frame);
        EXPECT_EQ(Sounds::TakeLevel(), 0);
    }
    EXPECT_EQ(seeks, 5);
}

TEST_F(VideoPlayerTest, OnlyAnotherClipClearsPrepared) {
    // The same bytes under another name, so what clears the flag is the change of clip and not a
    // change of content. Setting the clip it already has must keep it.
    WriteAsset("Other.mp4", m_film);
    m_player->Prepare();
    Step();
    m_player->SetClip(Resources::Load<VideoClip>("Film"));
    EXPECT_TRUE(m_player->IsPrepared());
    m_player->SetClip(Resources::Load<VideoClip>("Other"));
    EXPECT_FALSE(m_player->IsPrepared());
    EXPECT_EQ(m_player->Length(), 3);
}

TEST_F(VideoPlayerTest, PlaysFromAServerOverACamera) {
    LoopbackServer server;
    server.Serve("/film", {.Body = m_film});
    m_player->TargetTexture.reset();
    m_player->TargetCamera = &SceneObject::Create().AddComponent<Camera>();
    m_player->SetUrl(server.Url("/film"));
    m_player->Play();
    // The wait asks for one exact frame and so must look before the film moves on; the screen is
    // captured before another step.
    ASSERT_TRUE(RunUntil([&] { return m_player->Frame() == 25; }));

    EXPECT_EQ(FrameIn(Screen::Capture()), 25);
    // Playing from a server leaves nothing behind in the data folder.
    EXPECT_TRUE(std::filesystem::is_empty(Files::DataFolder()));
}

TEST_F(VideoPlayerTest, BrokenVideosAreErrorsThatNameTheFileAndSayWhyInWordsOfAFile) {
    std::vector<std::string> errors;
    m_player->ErrorReceived.Add([&](const std::string& message) { errors.push_back(message); });
    // As most encoders leave it, with the index at the end, which a cut takes away.
    const std::string indexLast =
        Encode("-f lavfi -i color=size=64x32:rate=20:duration=2 -c:v libx264 -pix_fmt yuv420p", TempFolder() / "l.mp4");
    // In turn: an index without half of its pictures, pictures without an index, a piece of the
    // header, and no video at all. All four must be reported in the same words.
    for (const std::string& bytes : {m_film.substr(0, m_film.size() / 2), indexLast.substr(0, indexLast.size() / 2),
                                     m_film.substr(0, 100), std::string("no film")}) {
        WriteAsset("Broken.mp4", bytes);
        EXPECT_THAT(
            [] { Resources::Load<VideoClip>("Broken"); },
            testing::ThrowsMessage<ContentError>(testing::AllOf(HasSubstr("Broken.mp4"), HasSubstr("cut short"))));

        // Given as an address, the file is not loaded as an asset, so the failure has to come
        // through the event instead of an exception.
        m_player->SetUrl(Resources::FindFile("Broken.mp4").value());
        m_player->Play();
        Step();
        // The exchange empties the list, so every round proves exactly one error for its own file.
        EXPECT_THAT(std::exchange(errors, {}), ElementsAre(HasSubstr("Broken.mp4")));
        EXPECT_FALSE(m_player->IsPlaying());
    }
}

}  // namespace
}  // namespace Engine
