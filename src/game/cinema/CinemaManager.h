#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "framework/singletons/MonoSingleton.h"
#include "game/cinema/CinemaSetting.h"

namespace Engine {
class RawImage;
class RenderTexture;
class VideoClip;
class VideoPlayer;
}  // namespace Engine

namespace Marlo::Cinemas {

enum class CinemaStatus { NotLoad, Loading, Loaded };

struct Cinema {
    std::shared_ptr<VideoClip> Clip;
    CinemaStatus Status = CinemaStatus::NotLoad;
    Event<> OnLoaded;
};

/// Plays the story's videos on the one player, and sets off their lines and sounds by the video's clock.
/// A key that is not in the table throws.
class CinemaManager : public MonoSingleton<CinemaManager> {
public:
    const std::map<std::string, const Cinemas::CinemaInfo*>& CinemaInfo();

    void Load(const std::string& key, Action onLoaded);
    /// Loads the clip, and readies the player for it if no other cinema is using that.
    void Preload(const std::string& key);
    void PreloadCinemaSounds(const std::string& key);
    /// Takes the player for this clip.
    void Prepare(const std::string& key, Action onPrepared = {});
    /// Plays the prepared clip. It ends `fadeOutDuration` before the clip does, with `Cinema_End` or, for a pigment,
    /// `Cinema_Pigment`; the picture runs on under the fade.
    void Play(const std::string& key, bool isPigment, float fadeOutDuration, Action fnComplete = {});
    /// Runs `action` once the playing cinema's clock is `seconds` from the moment it ends, or at once if it is nearer;
    /// it is dropped when the cinema ends or stops before that.
    void BeforeEnd(float seconds, Action action);
    /// Breaks off without an event or a callback.
    void Stop();
    void UnloadVideo(const std::string& key);

    /// The cinema view's `FadeAction`. It applies neither the delay nor the ease.
    void ShowCinema(bool isShow, float duration, float delay, Ease ease, Action onComplete);

    static void Reflect(TypeBuilder<CinemaManager>& type);

protected:
    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

private:
    /// Something to do once the video's clock has reached a time.
    struct Cue {
        double Time;
        Action Fire;
    };

    const Cinemas::CinemaInfo& RequireInfo(const std::string& key);
    void OnClipLoaded(const std::string& key, const std::shared_ptr<VideoClip>& clip);
    void PutOnPlayer(const std::shared_ptr<VideoClip>& clip, Action onPrepared);
    void AddCues(const Cinemas::CinemaInfo& info);
    void End(const std::string& key, bool isPigment, const Action& fnComplete);
    void ResetPlayer();

    bool IS_DEBUG = false;
    Ref<VideoPlayer> m_videoPlayer;
    Ref<RawImage> m_rawImage;
    std::shared_ptr<RenderTexture> m_renderTexture;
    std::map<std::string, const Cinemas::CinemaInfo*> m_info;
    std::map<std::string, Cinema> m_videos;
    Event<> m_onPrepared;
    Event<> m_onVideoEnd;
    Event<> m_frameReady;
    std::vector<Cue> m_subscribes;
    double m_endsAt = 0;  ///< By the playing cinema's clock.
    Tween m_fade;
    bool m_isTaken = false;  ///< From a `Prepare` with a callback until that cinema's end.
};

}  // namespace Marlo::Cinemas
