#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/Background.h"
#include "engine/render/Drawable.h"
#include "engine/render/Picture.h"
#include "engine/scene/Component.h"
#include "engine/scene/ContentEvent.h"
#include "engine/video/VideoFormat.h"

namespace Engine {

class AudioSource;
class RenderTexture;
class Texture2D;
class VideoClip;
class VideoDecoder;
class Voice;
class WebRequest;
struct SampleBuffer;

/// Plays a video into a render texture or over a camera's picture, with its sound going through a source.
///
/// Its clock follows unscaled time, and its notices come at the start of a frame, never inside a call. On the
/// simulated clock preparing takes exactly one frame. A frame is shown only when something is drawn or read back;
/// while it plays, the frame after the shown one is decoded meanwhile on another thread. Disabling the player stops it.
class VideoPlayer : public Component, private Drawable {
public:
    VideoPlayer();
    ~VideoPlayer() override;

    std::shared_ptr<RenderTexture> TargetTexture;
    Ref<Camera> TargetCamera;      ///< Shows the video stretched over everything else that it draws.
    Ref<AudioSource> AudioOutput;  ///< None: the video is silent.
    bool IsLooping = false;

    ContentEvent<> Prepared;
    /// The clock has reached another frame, whose index it passes.
    Event<std::int64_t> FrameReady;
    /// While this is raised the clock equals the length and the frame equals the frame count.
    ContentEvent<> EndReached;
    Event<> SeekCompleted;
    /// The player has stopped. With no listener, the message is logged as an error.
    Event<const std::string&> ErrorReceived;

    const std::shared_ptr<VideoClip>& Clip() const { return m_clip; }
    /// Another clip stops the player and clears "prepared"; the same clip changes nothing.
    void SetClip(std::shared_ptr<VideoClip> clip);
    const std::string& Url() const { return m_url; }
    /// Plays from an address or a file's path in place of a clip. An http(s) video is fetched whole while preparing.
    void SetUrl(std::string url);

    /// Opens the video in the background and raises `Prepared`, also when it was prepared already.
    void Prepare();
    /// Prepares first if need be. After the end it starts over.
    void Play();
    void Pause();
    /// Rewinds and lets go of the decoder, so the player is no longer prepared.
    void Stop();
    /// Moves a prepared video's clock and raises `SeekCompleted`.
    void Seek(double seconds);

    bool IsPrepared() const { return m_media.Decoder != nullptr; }
    bool IsPlaying() const { return m_wantsToPlay && IsPrepared(); }
    /// Seconds into the video.
    double Clock() const { return m_clock; }
    std::int64_t Frame() const;

    /// Known once a clip is set or an address is prepared; zeros before.
    VideoFormat Format() const;
    double Length() const { return Format().Length(); }
    std::int64_t FrameCount() const { return Format().FrameCount; }
    double FrameRate() const { return Format().FrameRate; }

    static void Reflect(TypeBuilder<VideoPlayer>& type);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    /// What preparing yields.
    struct Media {
        std::unique_ptr<VideoDecoder> Decoder;
        std::shared_ptr<const SampleBuffer> Sound;
        /// The first frame, decoded with the rest, so that the frame that takes the media in does not copy it.
        Picture First;
    };

    static Media Open(const std::filesystem::path& file, bool isTemporary);

    void OnFrameStart();
    void StartPreparing();
    void ContinuePreparing();
    void AdvanceClock();
    void ReachEnd();
    void ReportError(const std::string& message);
    /// Brings the sound in line with the clock and with whether the video plays.
    void RestartSound();
    /// Decodes the clock's frame, unless it is shown already.
    void UpdatePicture();
    /// The frame's picture, from the decoding ahead or the opening when they have that frame. The decoder is free
    /// afterwards.
    Picture TakeFrame(std::int64_t frame);
    /// Starts decoding the frame that the clock will reach next.
    void DecodeAhead(std::int64_t shownFrame);

    std::optional<SortKey> SortFor(const Camera& camera) const override;
    void Draw(DrawContext& context) override;

    std::shared_ptr<VideoClip> m_clip;
    std::string m_url;

    std::shared_ptr<WebRequest> m_download;
    std::filesystem::path m_downloadFile;
    Background::Future<Media> m_opening;
    Media m_media;
    std::shared_ptr<Voice> m_voice;
    std::unique_ptr<Texture2D> m_picture;
    /// Uses the decoder, so it is declared after it and ends first.
    Background::Future<Picture> m_ahead;
    std::int64_t m_aheadFrame = -1;

    double m_clock = 0;
    std::int64_t m_announcedFrame = -1;
    std::int64_t m_shownFrame = -1;
    bool m_wantsToPlay = false;
    bool m_owesPrepared = false;
    bool m_owesSeekCompleted = false;
    std::string m_owedError;
};

}  // namespace Engine
