#pragma once

#include "framework/Orvin.h"

namespace Engine {
class AudioSource;
class Camera;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Orvin {

class IVideoController {
public:
    virtual ~IVideoController() = default;

    virtual bool IsPlaying() const = 0;
    virtual void Play() = 0;
    virtual void Pause() = 0;
    virtual void Stop() = 0;
};

/// Plays a video as soon as it is prepared, and destroys its own object at the end or on an error.
class BaseVideoPlayer : public Component, public IVideoController {
public:
    void PrepareByUrl(std::string url);
    void PrepareByClip(std::string_view path);
    void PrepareByClip(std::shared_ptr<VideoClip> clip);

    bool IsPlaying() const override { return m_isPlaying; }
    void Play() override;
    void Pause() override;
    void Stop() override;

    /// Both as "mm:ss".
    const std::string& TotalTime() const { return m_totalTimeString; }
    std::string NowTime() const;
    float Progress() const;

    /// Not called after an error.
    void SetFinishedCallack(Action callback) { m_finishedCallback = std::move(callback); }
    void SetClickedCallack(Action callback) { m_clickedCallback = std::move(callback); }

    static void Reflect(TypeBuilder<BaseVideoPlayer>& type);

protected:
    void OnCreate() override;

    Ref<VideoPlayer> m_videoPlayer;
    Action m_clickedCallback;

private:
    void OnPrepareCompleted();
    void OnLoopPointReached();
    void OnSeekCompleted();
    void OnErrorReceived(const std::string& message);
    void Trace(std::string_view line) const;

    Ref<AudioSource> m_audioSource;
    bool m_isDebug = false;
    bool m_isPlaying = false;
    std::string m_totalTimeString;
    Action m_finishedCallback;
};

/// Shows its video over a camera's picture, with a button to skip it.
class CameraVideoPlayer : public BaseVideoPlayer {
public:
    void Initialize(Camera* camera);
    void OnClicked() { m_clickedCallback(); }

    static void Reflect(TypeBuilder<CameraVideoPlayer>& type);

protected:
    void OnCreate() override;

private:
    Ref<SceneObject> m_skipButton;
};

/// Shows its video in the texture that the engine's player was given.
class TextureVideoPlayer : public BaseVideoPlayer {};

}  // namespace Orvin
