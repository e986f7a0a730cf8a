/*
 * Plays a video by its own clock, turning the current frame into a texture and starting the sound
 * at the same position. Prepare opens the media in the background, after a download if need be. At
 * each frame start the clock advances, a finished opening is taken over, and owed errors and
 * events are raised. UpdatePicture runs when pixels are wanted, shows the frame that the clock has
 * reached and has the next one decoded in the background. That task uses the player's decoder, so
 * its result must be collected before the decoder is used again or destroyed.
 */
#include "engine/video/VideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/audio/SoundDecoder.h"
#include "engine/audio/Voice.h"
#include "engine/core/Background.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawContext.h"
#include "engine/render/Graphics.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Texture2D.h"
#include "engine/system/WebRequest.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoDecoder.h"

namespace Engine {
namespace {

/// Whole frames add up to a hair less than a round time, which must not cost another frame.
constexpr double CLOCK_TOLERANCE = 1e-5;

/// Gives the enabled players their turn at the start of each frame.
struct VideoSystem : System {
    void OnPhase(Phase phase) override {
        if (phase == Phase::Background) {
            FrameStarted.Invoke();
        }
    }

    Event<> FrameStarted;
    // Shared by all players, so that two downloads in one run do not write to the same file.
    int DownloadCount = 0;
};

}  // namespace

REGISTER_TYPE(VideoPlayer, Component);

void VideoPlayer::Reflect(TypeBuilder<VideoPlayer>& type) {
    type.Field("clip", &VideoPlayer::m_clip)
        .Field("url", &VideoPlayer::m_url)
        .Field("targetTexture", &VideoPlayer::TargetTexture)
        .Field("targetCamera", &VideoPlayer::TargetCamera)
        .Field("audioSource", &VideoPlayer::AudioOutput)
        .Field("loop", &VideoPlayer::IsLooping)
        .Field("onPrepared", &VideoPlayer::Prepared)
        .Field("onEnd", &VideoPlayer::EndReached)
        .Operation("Prepare", &VideoPlayer::Prepare)
        .Operation("Play", &VideoPlayer::Play)
        .Operation("Pause", &VideoPlayer::Pause)
        .Operation("Stop", &VideoPlayer::Stop);
}

VideoPlayer::VideoPlayer() = default;
VideoPlayer::~VideoPlayer() = default;

void VideoPlayer::OnEnable() {
    Runtime::Service<VideoSystem>().FrameStarted.Add({this, &VideoPlayer::OnFrameStart});
    RenderPipeline::Get().PixelsWanted.Add({this, &VideoPlayer::UpdatePicture});
    ShowDrawable();
}

void VideoPlayer::OnDisable() {
    Runtime::Service<VideoSystem>().FrameStarted.Remove({this, &VideoPlayer::OnFrameStart});
    RenderPipeline::Get().PixelsWanted.Remove({this, &VideoPlayer::UpdatePicture});
    HideDrawable();
    // Drops the media and the position too. OnEnable does not bring them back, so the video has to
    // be prepared again.
    Stop();
}

void VideoPlayer::SetClip(std::shared_ptr<VideoClip> clip) {
    // Setting the same clip again leaves playback alone. Clip and address exclude each other, so
    // setting either one clears the other.
    if (clip != m_clip || !m_url.empty()) {
        Stop();
        m_clip = std::move(clip);
        m_url.clear();
    }
}

void VideoPlayer::SetUrl(std::string url) {
    if (url != m_url || m_clip) {
        Stop();
        m_url = std::move(url);
        m_clip.reset();
    }
}

void VideoPlayer::Prepare() {
    // Owed even when the media is ready, so each such call is answered by Prepared at a coming
    // frame start. The test below keeps a second call from opening the video twice.
    m_owesPrepared = true;
    if (!IsPrepared() && !m_opening.valid() && !m_download) {
        StartPreparing();
    }
}

void VideoPlayer::Play() {
    // Records the wish to play even before there is media; ContinuePreparing starts the sound once
    // the media arrives. A repeated call changes nothing.
    if (std::exchange(m_wantsToPlay, true)) {
        return;
    }
    if (!IsPrepared()) {
        Prepare();
        return;
    }
    // Playing again from the end starts over.
    if (m_clock >= Length()) {
        m_clock = 0;
    }
    RestartSound();
}

void VideoPlayer::Pause() {
    m_wantsToPlay = false;
    // With the wish to play gone, this stops the voice and starts no other.
    RestartSound();
}

void VideoPlayer::Stop() {
    Pause();
    // Letting go of the last pointer to the request aborts it.
    m_download.reset();
    m_opening = {};
    // Has to come before m_media is dropped, because the task holds a bare pointer to its decoder.
    m_ahead = {};  // Waits for the decoder to be free.
    m_media = {};
    m_picture.reset();
    m_clock = 0;
    m_announcedFrame = -1;
    m_shownFrame = -1;
    m_owesPrepared = false;
    m_owesSeekCompleted = false;
    m_owedError.clear();
}

void VideoPlayer::Seek(double seconds) {
    if (IsPrepared()) {
        // Values below zero, and not-a-number as well, become 0, and anything past the end becomes
        // the end. A seek before the media is ready is ignored and raises no event.
        m_clock = seconds > 0 ? std::min(seconds, Length()) : 0;
        m_owesSeekCompleted = true;
        RestartSound();
    }
}

std::int64_t VideoPlayer::Frame() const {
    // Ten steps of 0.1 add up to 0.9999999999999999, which at 10 frames a second would still be
    // frame 9; the tolerance makes it 10. At the end of the video this equals FrameCount, one past
    // the last frame.
    return std::min(static_cast<std::int64_t>((m_clock + CLOCK_TOLERANCE) * FrameRate()), FrameCount());
}

VideoFormat VideoPlayer::Format() const {
    // Before the media is open, a clip can already tell its format, whereas an address gives an
    // empty one.
    if (IsPrepared()) {
        return m_media.Decoder->Format();
    }
    return m_clip ? m_clip->Format() : VideoFormat();
}

VideoPlayer::Media VideoPlayer::Open(const Path& file, bool isTemporary) {
    // An open file stays readable once its name is gone.
    const auto remove = [isTemporary](const Path* path) {
        if (std::error_code ignored; isTemporary) {
            std::filesystem::remove(*path, ignored);
        }
    };
    // A guard rather than a last statement, so that a temporary file is also removed when decoding
    // throws.
    const std::unique_ptr<const Path, decltype(remove)> removal(&file, remove);

    Media media{std::make_unique<VideoDecoder>(file), DecodeSound(file)};
    // Decoded in the background along with the sound, so that the first picture is ready as soon
    // as the media is.
    media.First = media.Decoder->Decode(0);
    return media;
}

void VideoPlayer::StartPreparing() {
    if (m_clip) {
        // The task gets its own copy of the path, so it does not depend on the clip staying alive.
        m_opening = Background::Run([file = m_clip->File()] { return Open(file, false); });
    } else if (m_url.empty()) {
        // Only noted here and raised by OnFrameStart, so Play and Prepare do not call error
        // handlers from within.
        m_owedError = Describe() + " has no video to play";
    } else if (m_url.find("://") == m_url.npos) {
        // An address without "://" is taken for the path of a local file.
        m_opening = Background::Run([file = Path(m_url)] { return Open(file, false); });
    } else {
        m_downloadFile =
            Files::DataFolder() / fmt::format("video{}.mp4", Runtime::Service<VideoSystem>().DownloadCount++);
        m_download = WebRequest::Download(m_url, m_downloadFile);
    }
}

void VideoPlayer::OnFrameStart() {
    RunLogged(this, [this] {
        // The clock moves before new media is taken over, so a video that becomes ready in this
        // frame starts at 0 and not one frame in.
        AdvanceClock();
        ContinuePreparing();
        if (!m_owedError.empty()) {
            // The message is moved out first because ReportError calls Stop, which clears
            // m_owedError along with the events owed below.
            ReportError(std::exchange(m_owedError, {}));
        }
        // The order of the tests matters: until the media is there, the flag is not touched and
        // stays owed.
        if (IsPrepared() && std::exchange(m_owesPrepared, false)) {
            Prepared.Invoke();
        }
        if (std::exchange(m_owesSeekCompleted, false)) {
            SeekCompleted.Invoke();
        }
    });
}

void VideoPlayer::ContinuePreparing() {
    if (m_download && m_download->IsDone()) {
        // Emptying the member lets a later Prepare start a new download after a failure.
        const std::shared_ptr<WebRequest> download = std::move(m_download);
        if (download->Succeeded()) {
            m_opening = Background::Run([file = m_downloadFile] { return Open(file, true); });
        } else {
            m_owedError = "The video could not be fetched: " + download->Error();
        }
    }
    if (!m_opening.valid()) {
        return;
    }
    // On the simulated clock, get() below waits for the opening, so the frame on which a video
    // becomes ready does not depend on the machine's speed. Otherwise this just looks whether it
    // is done.
    if (Time::IsSimulated() || m_opening.wait_for(std::chrono::seconds(0)) == std::future_status::ready) {
        try {
            m_media = m_opening.get();
            // Play may have been called while the media was opening, and the sound was waiting for
            // it.
            RestartSound();
        } catch (const std::runtime_error& error) {
            m_owedError = error.what();
        }
    }
}

void VideoPlayer::AdvanceClock() {
    if (!IsPlaying()) {
        return;
    }
    m_clock += Time::UnscaledDelta();
    // FrameReady is raised when the frame number has moved: a video of 25 frames a second in a
    // game running at 100 raises it on every fourth frame. Video frames that a slow game jumps
    // over are not announced.
    if (m_clock + CLOCK_TOLERANCE >= Length()) {
        ReachEnd();
    } else if (std::exchange(m_announcedFrame, Frame()) != Frame()) {
        FrameReady.Invoke(Frame());
    }
}

void VideoPlayer::ReachEnd() {
    // Read before the handlers run, so changing IsLooping in one of them counts from the next end
    // on.
    const bool goesOn = IsLooping;
    m_clock = Length();
    m_announcedFrame = -1;
    // Set before EndReached so that a handler can overrule it, for instance by calling Play on a
    // video that does not loop.
    m_wantsToPlay = goesOn;
    RunLogged(this, [this] { EndReached.Invoke(); });
    // Rewinds only if the handlers left the player running at its end; after a Stop, a Pause or a
    // Seek elsewhere in a handler, their choice stands. The time by which the clock overshot the
    // end is dropped.
    if (goesOn && IsPlaying() && m_clock >= Length()) {
        m_clock = 0;
        RestartSound();
    }
}

void VideoPlayer::ReportError(const std::string& message) {
    // Stops before telling anyone, so a handler can set and play another video without having it
    // stopped again.
    Stop();
    if (ErrorReceived.IsEmpty()) {
        Log::Error("{}", message);
    }
    ErrorReceived.Invoke(message);
}

// Called whenever the clock jumps or playing starts or stops: it ends the old voice and, if the
// video is playing and has both sound and an output, starts a new one at m_clock.
void VideoPlayer::RestartSound() {
    if (const auto voice = std::exchange(m_voice, nullptr)) {
        voice->Stop();
    }
    if (IsPlaying() && m_media.Sound && AudioOutput) {
        m_voice = AudioOutput->PlaySamples(m_media.Sound, m_clock);
    }
}

void VideoPlayer::UpdatePicture() {
    // Frame() is one past the last frame at the end, so the last picture stays up.
    const std::int64_t frame = std::min(Frame(), FrameCount() - 1);
    if (!IsPrepared() || frame == m_shownFrame || !m_owedError.empty()) {
        return;
    }
    m_shownFrame = frame;  // First, because the blit below asks for this update again.
    try {
        // Each frame's picture is new, so the texture takes it over rather than copying a whole screen of pixels.
        Picture picture = TakeFrame(frame);
        if (m_picture) {
            m_picture->SetPicture(std::move(picture));
        } else {
            m_picture = std::make_unique<Texture2D>(std::move(picture), TextureFormat::RGB24);
        }
    } catch (const std::runtime_error& error) {
        // Kept for the next frame start, because this runs while a picture is being drawn. Until
        // it is reported, the test above prevents further attempts.
        m_owedError = error.what();
        return;
    }
    DecodeAhead(frame);
    if (TargetTexture) {
        Graphics::Blit(*m_picture, *TargetTexture);
    }
}

Picture VideoPlayer::TakeFrame(std::int64_t frame) {
    if (m_ahead.valid()) {
        // Waiting when it is not yet done keeps a replay's pictures the same on any machine.
        Picture picture = m_ahead.get();
        // A frame decoded ahead is used only if it is the one wanted. After a jump from 7 to 100,
        // the waiting frame 8 is thrown away, but collecting it has freed the decoder for the call
        // below.
        if (std::exchange(m_aheadFrame, -1) == frame) {
            return picture;
        }
    }
    // The picture kept from opening is given up here whichever frame is wanted, so a later return
    // to frame 0 decodes it again.
    if (Picture first = std::exchange(m_media.First, {}); frame == 0 && !first.Pixels.empty()) {
        return first;
    }
    // Returns a copy, since the decoder overwrites its own picture with the next frame.
    return m_media.Decoder->Decode(frame);
}

void VideoPlayer::DecodeAhead(std::int64_t shownFrame) {
    const auto frameAt = [&](double clock) {
        return static_cast<std::int64_t>((clock + CLOCK_TOLERANCE) * FrameRate());
    };
    // Guesses which frame the next game frame will show. From clock 0 at 25 video frames a second,
    // a game step of 0.1 leads to frame 2; a step of 0.01 would still give 0, so at least the
    // following frame is taken.
    const std::int64_t next = std::max(shownFrame + 1, frameAt(m_clock + Time::UnscaledDelta()));
    if (IsPlaying() && next < FrameCount()) {
        m_aheadFrame = next;
        // The lambda's return type is a Picture by value, so the result stays whole when the
        // decoder moves on.
        m_ahead = Background::Run([decoder = m_media.Decoder.get(), next] { return decoder->Decode(next); });
    }
}

std::optional<SortKey> VideoPlayer::SortFor(const Camera& camera) const {
    // A key is given for the target camera alone, which is why Draw can use TargetCamera without a
    // test.
    if (!m_picture || TargetCamera != &camera) {
        return std::nullopt;
    }
    return SortKey{.Layer = std::numeric_limits<int>::max()};
}

void VideoPlayer::Draw(DrawContext& context) {
    const Camera& camera = *TargetCamera;
    // Halfway between the clip planes, so that neither cuts the quad off.
    const float depth = (camera.NearClip + camera.FarClip) / 2;
    Quad quad = MakeQuad(Rect(0, 0, 1, 1));
    for (Vertex& corner : quad) {
        // The corners' texture coordinates double as viewport positions, so the picture fills the
        // camera's whole view, stretched if the proportions differ.
        corner.Position = camera.ViewportToWorldPoint(Vec3(corner.Uv, depth));
    }
    context.DrawQuads(quad, {.MainTexture = m_picture.get()});
}

}  // namespace Engine
