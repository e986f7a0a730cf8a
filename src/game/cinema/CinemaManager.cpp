/*
 * Loads video clips by key, puts them on one shared player and runs timed cues against its clock.
 * A clip goes through `Load`, `Prepare` and `Play`; `OnUpdate` then fires the cues that are due,
 * and `End` unloads the clip, raises the closing event and calls back. `m_videos` holds the load
 * state of each clip, and `m_isTaken` keeps a mere `Preload` from changing the clip under a cinema
 * that has claimed the player. `BeforeEnd` counts from a moment that `Play` works out, so it is
 * called after it.
 */
#include "game/cinema/CinemaManager.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "engine/canvas/RawImage.h"
#include "engine/render/RenderTexture.h"
#include "engine/video/VideoClip.h"
#include "engine/video/VideoPlayer.h"
#include "services/audio/PraxAudioManager.h"
#include "services/loading/LoadManager.h"
#include "services/settings/SettingManager.h"
#include "services/views/ViewManager.h"
#include "ui/UIManager.h"

namespace Marlo::Cinemas {

REGISTER_TYPE(CinemaManager, Component);

void CinemaManager::Reflect(TypeBuilder<CinemaManager>& type) {
    type.Field("IS_DEBUG", &CinemaManager::IS_DEBUG)
        .Field("m_videoPlayer", &CinemaManager::m_videoPlayer)
        .Field("m_rawImage", &CinemaManager::m_rawImage)
        .Field("m_renderTexture", &CinemaManager::m_renderTexture);
}

void CinemaManager::OnCreate() {
    MonoSingleton::OnCreate();
    m_rawImage->Owner().SetActive(false);
}

void CinemaManager::OnStart() {
    m_videoPlayer->TargetTexture = m_renderTexture;
    m_rawImage->SetTexture(m_renderTexture);
    ResetPlayer();
    // The event is emptied before it is invoked, so a callback runs once, and one added meanwhile
    // waits for the next signal.
    m_videoPlayer->Prepared.Add({this, [this] { std::exchange(m_onPrepared, {}).Invoke(); }});
    m_videoPlayer->EndReached.Add({this, [this] { std::exchange(m_onVideoEnd, {}).Invoke(); }});
    m_videoPlayer->FrameReady.Add({this, [this](std::int64_t) { m_frameReady.Invoke(); }});
}

void CinemaManager::OnUpdate() {
    // One at a time, because the cue that ends a cinema replaces the list.
    while (true) {
        // Finds the first due cue in list order, not the earliest. At clock 3.1, cues added for
        // 3.0 and then 2.5 both run in this update, the 3.0 one first.
        const auto due =
            std::ranges::find_if(m_subscribes, [this](const Cue& cue) { return cue.Time <= m_videoPlayer->Clock(); });
        if (due == m_subscribes.end()) {
            return;
        }
        // Copied and erased before it runs, because the action may clear or extend the list, which
        // would invalidate `due`.
        const Action fire = due->Fire;
        m_subscribes.erase(due);
        fire();
    }
}

void CinemaManager::OnDestroy() {
    MonoSingleton::OnDestroy();
    if (m_videoPlayer) {
        ResetPlayer();
    }
}

// Built on the first call. The map points into the setting's own list, so that list must stay in
// place while the map is used.
const std::map<std::string, const CinemaInfo*>& CinemaManager::CinemaInfo() {
    if (m_info.empty()) {
        for (const Cinemas::CinemaInfo& info : SettingManager::I().CinemaInfos()) {
            if (!m_info.emplace(info.Key, &info).second) {
                throw std::invalid_argument("Two cinemas have the key " + info.Key);
            }
        }
    }
    return m_info;
}

const CinemaInfo& CinemaManager::RequireInfo(const std::string& key) {
    if (!CinemaInfo().contains(key)) {
        throw std::invalid_argument("There is no cinema " + key);
    }
    return *m_info.at(key);
}

// The key is checked first, so an unknown one throws without leaving an entry in `m_videos`.
void CinemaManager::Load(const std::string& key, Action onLoaded) {
    const std::string& path = RequireInfo(key).Path;
    Cinema& cinema = m_videos[key];
    if (cinema.Status == CinemaStatus::Loaded) {
        Log::Info("Is loaded, call on load method directly");
        onLoaded();
        return;
    }
    cinema.OnLoaded.Add(std::move(onLoaded));
    // Marks the clip as loading and reads the earlier state in one step. Only the first caller
    // starts the load; later ones just join `OnLoaded`.
    if (std::exchange(cinema.Status, CinemaStatus::Loading) == CinemaStatus::Loading) {
        Log::Info("Is loading, call after load finshed");
        return;
    }
    const auto onClip = [this, key](const std::shared_ptr<VideoClip>& clip) { OnClipLoaded(key, clip); };
    LoadManager::I()->Load<VideoClip>(path, {this, onClip});
}

void CinemaManager::OnClipLoaded(const std::string& key, const std::shared_ptr<VideoClip>& clip) {
    const auto found = m_videos.find(key);
    // The entry is gone if `Stop` or `UnloadVideo` ran during the load. The clip and its waiters
    // are then dropped.
    if (found == m_videos.end()) {
        return;
    }
    found->second.Clip = clip;
    found->second.Status = CinemaStatus::Loaded;
    // Moved out of the entry, because a waiter may lead to the entry being erased while the event
    // is still running.
    const Event<> waiters = std::exchange(found->second.OnLoaded, {});
    // Waiters may put another clip on the player, so they are held back until the running video
    // has ended.
    if (m_videoPlayer->IsPlaying()) {
        m_onVideoEnd.Add([waiters] { waiters.Invoke(); });
    } else {
        waiters.Invoke();
    }
    if (IS_DEBUG) {
        Log::Info("# Cinema Load1: Video x {}", m_videos.size());
    }
}

void CinemaManager::Preload(const std::string& key) {
    // Whether the player is idle is decided when the clip arrives, not when `Preload` is called.
    const auto prepareIfIdle = [this, key] {
        // A cinema that has ended is still seen until it has faded out.
        if (!m_isTaken && !m_rawImage->Owner().IsActiveSelf()) {
            Prepare(key);
        }
    };
    Load(key, {this, prepareIfIdle});
}

void CinemaManager::PreloadCinemaSounds(const std::string& key) {
    if (!CinemaInfo().contains(key)) {
        Log::Error("Cinema {} is not exist!", key);
        return;
    }
    for (const CinemaSoundInfo& sound : RequireInfo(key).Sounds) {
        PraxAudioManager::I()->PreloadAudio(sound.SoundKey);
    }
}

void CinemaManager::Prepare(const std::string& key, Action onPrepared) {
    // Only a call with a callback claims the player. One without leaves an existing claim as it
    // was.
    m_isTaken |= static_cast<bool>(onPrepared);
    const auto found = m_videos.find(key);
    if (found != m_videos.end() && found->second.Status == CinemaStatus::Loaded) {
        PutOnPlayer(found->second.Clip, std::move(onPrepared));
    } else {
        // Comes back here once the clip is loaded, and then takes the branch above.
        Load(key, {this, [this, key, onPrepared] { Prepare(key, onPrepared); }});
    }
}

void CinemaManager::PutOnPlayer(const std::shared_ptr<VideoClip>& clip, Action onPrepared) {
    m_videoPlayer->SetClip(clip);
    m_onPrepared.Clear();
    m_frameReady.Clear();
    // A clip that has played, as a cinema seen a second time, is prepared again so that it starts from its beginning.
    if (m_videoPlayer->IsPrepared() && m_videoPlayer->Clock() == 0) {
        onPrepared();
        return;
    }
    // Between two cinemas in a row, the last picture stays until the next one replaces it.
    if (m_rawImage->Owner().IsActiveSelf()) {
        m_videoPlayer->Stop();
    } else {
        ResetPlayer();
    }
    // Added before `Prepare`, so that the callback is in place when the player signals.
    m_onPrepared.Add(std::move(onPrepared));
    m_videoPlayer->Prepare();
}

void CinemaManager::Play(const std::string& key, bool isPigment, float fadeOutDuration, Action fnComplete) {
    const Cinemas::CinemaInfo& info = RequireInfo(key);
    m_isTaken = true;
    // Drops what an earlier cinema left behind, before this one adds its own cues and end.
    m_onVideoEnd.Clear();
    m_subscribes.clear();
    PraxAudioManager::I()->TryGetCinemaSoundSrc(m_videoPlayer->AudioOutput);
    if (m_videoPlayer->IsPrepared()) {
        m_videoPlayer->Play();
    } else {
        Load(key, {m_videoPlayer, &VideoPlayer::Play});
    }
    AddCues(info);
    const Action end{this, [this, key, isPigment, fnComplete] { End(key, isPigment, fnComplete); }};
    // A clip of 60 seconds with a fade of 1.5 ends at 58.5. A negative fade counts as 0, so the
    // end is never later than the clip's length.
    m_endsAt = m_videoPlayer->Length() - std::max(fadeOutDuration, 0.f);
    // With a fade the end is a cue like the others; without one it waits for the player's
    // `EndReached`.
    if (fadeOutDuration > 0) {
        m_subscribes.push_back({m_endsAt, end});
    } else {
        m_onVideoEnd.Add(end);
    }
}

void CinemaManager::BeforeEnd(float seconds, Action action) {
    // With the end at 58.5, a call for 2 seconds fires at 56.5.
    m_subscribes.push_back({m_endsAt - seconds, std::move(action)});
}

// The cues keep references to the elements of `info`, not copies, so the setting must outlive
// them. Lines, music and sounds with an empty key get no cue.
void CinemaManager::AddCues(const Cinemas::CinemaInfo& info) {
    for (const CinemaOSInfo& line : info.StaticOS) {
        if (!line.Key.empty()) {
            m_subscribes.push_back(
                {line.Delay, [&line] { UIManager::I()->Ingame->ShowOS(line.Key, OSLayer::Lower, 0, {}); }});
        }
    }
    for (const DynamicTextInfo& text : info.DynamicOS) {
        m_subscribes.push_back({text.Delay, [&text] { UIManager::I()->Ingame->ShowDynamicText(text); }});
    }
    for (const FlowAction& music : info.MusicEvent.Actions) {
        if (!music.InFlowEvent.empty()) {
            m_subscribes.push_back({music.Delay, [&info, &music] { info.MusicEvent.Trigger(music.InFlowEvent); }});
        }
    }
    for (const CinemaSoundInfo& sound : info.Sounds) {
        if (!sound.SoundKey.empty()) {
            m_subscribes.push_back(
                {sound.Time, [&sound] { PraxAudioManager::I()->PlaySoundOneShotMono(sound.SoundKey); }});
        }
    }
}

void CinemaManager::End(const std::string& key, bool isPigment, const Action& fnComplete) {
    // First, because the event may start the next cinema.
    m_isTaken = false;
    // The cues and the clip go before the event is raised. Done afterwards, this would wipe the
    // cues of a cinema started by the event, or its clip if it has the same key.
    m_subscribes.clear();
    UnloadVideo(key);
    RaiseAction(isPigment ? ActionType::Cinema_Pigment : ActionType::Cinema_End, key);
    fnComplete();
}

void CinemaManager::Stop() {
    m_isTaken = false;
    m_subscribes.clear();
    m_onPrepared.Clear();
    m_onVideoEnd.Clear();
    // A load still under way comes back to a missing entry and is ignored, unless the key has been
    // requested again.
    m_videos.clear();
    m_rawImage->Owner().SetActive(false);
    ResetPlayer();
}

void CinemaManager::UnloadVideo(const std::string& key) {
    m_videos.erase(key);
    Resources::ReleaseUnused();
    if (IS_DEBUG) {
        Log::Info("# Cinema Unload: Video x {}", m_videos.size());
    }
}

void CinemaManager::ShowCinema(bool isShow, float duration, float /*delay*/, Ease /*ease*/, Action onComplete) {
    // Between two cinemas in a row the view is told to hide and to show at once. Only the later one counts.
    m_fade.Kill(true);
    // The image is switched on before fading in but switched off only after fading out. `Preload`
    // and `PutOnPlayer` read this state to tell whether a picture is still showing.
    if (isShow) {
        m_rawImage->Owner().SetActive(true);
    }
    const auto onFaded = [this, isShow, onComplete] {
        m_rawImage->Owner().SetActive(isShow);
        onComplete();
    };
    m_fade = ViewManager::I()->CinemaView().DoFade(isShow ? 1.f : 0.f, duration).OnComplete({this, onFaded});
}

// Also releases the texture, so it is not used where the last picture has to stay; `PutOnPlayer`
// then only stops the player.
void CinemaManager::ResetPlayer() {
    m_videoPlayer->Stop();
    m_renderTexture->Release();
}

}  // namespace Marlo::Cinemas
