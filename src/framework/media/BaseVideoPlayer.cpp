/*
 * Drives a video player and a separate audio source as one. A prepare method sets the source and
 * asks the engine to prepare it; the `Prepared` event then starts playback, and the end or an
 * error destroys the object. The handlers are attached in `OnCreate`, so a derived class that
 * overrides it must call the base version.
 */
#include "framework/media/BaseVideoPlayer.h"

#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "framework/util/StringHelper.h"

namespace Orvin {

REGISTER_TYPE(BaseVideoPlayer, Component);
REGISTER_TYPE(CameraVideoPlayer, BaseVideoPlayer);
REGISTER_TYPE(TextureVideoPlayer, BaseVideoPlayer);

void BaseVideoPlayer::Reflect(TypeBuilder<BaseVideoPlayer>& type) {
    type.Field("m_videoPlayer", &BaseVideoPlayer::m_videoPlayer)
        .Field("m_audioSource", &BaseVideoPlayer::m_audioSource)
        .Field("m_isDebug", &BaseVideoPlayer::m_isDebug);
}

void BaseVideoPlayer::PrepareByUrl(std::string url) {
    // The source has to be set before `Prepare`, which works on the one the player holds.
    m_videoPlayer->SetUrl(std::move(url));
    m_videoPlayer->Prepare();
}

void BaseVideoPlayer::PrepareByClip(std::string_view path) { PrepareByClip(Resources::Load<VideoClip>(path)); }

void BaseVideoPlayer::PrepareByClip(std::shared_ptr<VideoClip> clip) {
    m_videoPlayer->SetClip(std::move(clip));
    m_videoPlayer->Prepare();
}

void BaseVideoPlayer::Play() {
    m_videoPlayer->Play();
    m_audioSource->Play();
    // The flag records the last command given here and is not read back from the engine's player.
    m_isPlaying = true;
}

void BaseVideoPlayer::Pause() {
    m_videoPlayer->Pause();
    m_audioSource->Pause();
    m_isPlaying = false;
}

// Ends playback only: the object stays, and the finished callback is not run.
void BaseVideoPlayer::Stop() {
    m_videoPlayer->Stop();
    m_audioSource->Stop();
    m_isPlaying = false;
}

std::string BaseVideoPlayer::NowTime() const { return StringHelper::GetMinuteSecondTime(m_videoPlayer->Clock()); }

// The share of frames passed: frame 50 of 200 gives 0.25.
float BaseVideoPlayer::Progress() const { return InverseLerp(0, m_videoPlayer->FrameCount(), m_videoPlayer->Frame()); }

void BaseVideoPlayer::OnCreate() {
    m_videoPlayer->Prepared.Add({this, &BaseVideoPlayer::OnPrepareCompleted});
    m_videoPlayer->EndReached.Add({this, &BaseVideoPlayer::OnLoopPointReached});
    m_videoPlayer->SeekCompleted.Add({this, &BaseVideoPlayer::OnSeekCompleted});
    m_videoPlayer->ErrorReceived.Add({this, &BaseVideoPlayer::OnErrorReceived});
}

void BaseVideoPlayer::OnPrepareCompleted() {
    // Nobody has to call `Play` after preparing. The total time is filled in just below and is
    // empty until then.
    Play();
    m_totalTimeString = StringHelper::GetMinuteSecondTime(m_videoPlayer->Length());
    Trace("OnPrepareCompleted");
    Trace(fmt::format("FrameRate: {}", m_videoPlayer->FrameRate()));
    Trace(fmt::format("FrameCount: {}", m_videoPlayer->FrameCount()));
    Trace(fmt::format("Time: {}", m_videoPlayer->Length()));
}

void BaseVideoPlayer::OnLoopPointReached() {
    Trace(fmt::format("OnLoopPointReached: {}/{}", m_videoPlayer->Frame(), m_videoPlayer->FrameCount()));
    // The event alone does not count as the end: unless the frame has reached the frame count, it
    // is only traced and the object lives on.
    if (m_videoPlayer->Frame() == m_videoPlayer->FrameCount()) {
        // The callback runs before the object is destroyed, so it can still use the player.
        m_finishedCallback();
        Owner().Destroy();
    }
}

void BaseVideoPlayer::OnSeekCompleted() { Trace(fmt::format("OnSeekCompleted: {}", m_videoPlayer->Frame())); }

void BaseVideoPlayer::OnErrorReceived(const std::string& message) {
    Trace("OnErrorReceived: " + message);
    // An error ends the object as well, and its message is written only when `m_isDebug` is set.
    Owner().Destroy();
}

void BaseVideoPlayer::Trace(std::string_view line) const {
    // Callers build their line before this test, so the flag spares the writing but not the
    // formatting.
    if (m_isDebug) {
        Log::Write(LogLevel::Info, line);
    }
}

void CameraVideoPlayer::Reflect(TypeBuilder<CameraVideoPlayer>& type) {
    type.Field("m_skipButton", &CameraVideoPlayer::m_skipButton).Operation("OnClicked", &CameraVideoPlayer::OnClicked);
}

// Reaches through `m_videoPlayer`, so that reference must be set before this is called.
void CameraVideoPlayer::Initialize(Camera* camera) { m_videoPlayer->TargetCamera = camera; }

void CameraVideoPlayer::OnCreate() {
    m_skipButton->SetActive(true);
    // Attaches the event handlers; without this call a prepared video would not start by itself.
    BaseVideoPlayer::OnCreate();
}

}  // namespace Orvin
