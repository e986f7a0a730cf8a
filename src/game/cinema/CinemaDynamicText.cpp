/*
 * Flips through a few sprites on an image for a set time, fading it in and out. `Show` picks the
 * sprites for the current language and starts the `Play` routine, which draws through
 * `ShowNextPicture` and finishes in `Hidden`. They share `m_sprite` and `m_pointer`, so `Show`
 * fills the list before the routine starts.
 */
#include "game/cinema/CinemaDynamicText.h"

#include <algorithm>

#include "engine/animation/Tweens.h"
#include "engine/canvas/Image.h"
#include "services/language/LanguageManager.h"
#include "services/tween/UIHepler.h"

namespace Marlo::Cinemas {

void CinemaLanguageSprite::Reflect(TypeBuilder<CinemaLanguageSprite>& type) {
    type.Field("Key", &CinemaLanguageSprite::Key).Field("Paths", &CinemaLanguageSprite::Paths);
}

std::vector<std::shared_ptr<Sprite>> DynamicTextInfo::GetSprite(const std::string& language) const {
    std::vector<std::shared_ptr<Sprite>> sprites;
    if (const auto entry = std::ranges::find(Languages, language, &CinemaLanguageSprite::Key);
        entry != Languages.end()) {
        std::ranges::transform(entry->Paths, std::back_inserter(sprites), UIHepler::GetSprite);
    }
    return sprites;
}

void DynamicTextInfo::Reflect(TypeBuilder<DynamicTextInfo>& type) {
    type.Field("Delay", &DynamicTextInfo::Delay)
        .Field("TimeTotal", &DynamicTextInfo::TimeTotal)
        .Field("TimeEnter", &DynamicTextInfo::TimeEnter)
        .Field("TimeSwitch", &DynamicTextInfo::TimeSwitch)
        .Field("TimeExit", &DynamicTextInfo::TimeExit)
        .Field("Languages", &DynamicTextInfo::Languages);
}

REGISTER_TYPE(CinemaDynamicText, Component);

void CinemaDynamicText::OnCreate() {
    m_image = GetComponent<Image>();
    UIHepler::SetImageAlpha(m_image, 0, true);
}

// With no pictures for the current language this returns before anything is stopped, so a text
// already running goes on.
void CinemaDynamicText::Show(const DynamicTextInfo& info) {
    auto sprites = info.GetSprite(LanguageManager::I().Language());
    if (!m_image || sprites.empty()) {
        return;
    }
    StopAllRoutines();
    Tweens::KillAll(*m_image);
    m_sprite = std::move(sprites);
    m_pointer = 0;
    m_image->SetAlpha(0);
    Owner().SetActive(true);
    StartRoutine(Play(info));
}

void CinemaDynamicText::Hidden() {
    if (m_image) {
        m_image->SetSprite(nullptr);
        UIHepler::SetImageAlpha(m_image, 0, true);
    }
    m_sprite.clear();
    Resources::ReleaseUnused();
}

// Takes `info` by value, because the routine outlives the call to `Show` and a reference could
// dangle between two waits.
Routine CinemaDynamicText::Play(DynamicTextInfo info) {
    ShowNextPicture();
    co_await Fade(1, info.TimeEnter);
    m_time = Time::Wall();
    const float flippingTime = info.TimeTotal - info.TimeSwitch - info.TimeExit;
    while (true) {
        // Read before the wait, so the loop ends one switch after `flippingTime` is reached. With
        // the defaults that is 4 - 0.12 - 0 = 3.88 seconds plus a last wait of 0.12, about 4 in
        // all.
        const double elapsed = TimeHelper::TotalSeconds(m_time, Time::Wall());
        co_await Seconds(info.TimeSwitch);
        if (elapsed >= flippingTime) {
            break;
        }
        ShowNextPicture();
    }
    co_await Fade(0, info.TimeExit);
    Hidden();
}

Tween CinemaDynamicText::Fade(float alpha, float seconds) {
    // With zero seconds, the default for entering and leaving, the alpha is set at once and an
    // empty tween is returned.
    if (seconds > 0) {
        return Tweens::Fade(*m_image, alpha, seconds);
    }
    m_image->SetAlpha(alpha);
    return {};
}

void CinemaDynamicText::ShowNextPicture() {
    m_image->SetSprite(m_sprite[m_pointer]);
    m_image->SetNativeSize();
    m_pointer = (m_pointer + 1) % m_sprite.size();
}

}  // namespace Marlo::Cinemas
