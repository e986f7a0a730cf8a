#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/animation/Tween.h"
#include "services/Marlo.h"
#include "services/util/TimeHelper.h"

namespace Engine {
class Image;
class Sprite;
}  // namespace Engine

namespace Marlo::Cinemas {

struct CinemaLanguageSprite {
    static constexpr int COUNT = 4;

    std::string Key;  ///< Of the language.
    std::vector<std::string> Paths;

    CinemaLanguageSprite() = default;
    explicit CinemaLanguageSprite(std::string key) : Key(std::move(key)), Paths(COUNT) {}

    static void Reflect(TypeBuilder<CinemaLanguageSprite>& type);
};

/// Hand-drawn words over a cinema: a few pictures that are flipped in a loop. Times are seconds.
struct DynamicTextInfo {
    float Delay = 0;      ///< Into the video.
    float TimeTotal = 4;  ///< From the end of the fade-in.
    float TimeEnter = 0;
    float TimeSwitch = 0.12f;
    float TimeExit = 0;
    std::vector<CinemaLanguageSprite> Languages;

    /// Empty for a language without pictures.
    std::vector<std::shared_ptr<Sprite>> GetSprite(const std::string& language) const;

    static void Reflect(TypeBuilder<DynamicTextInfo>& type);
};

/// Plays one `DynamicTextInfo` at a time on the image of its object.
class CinemaDynamicText : public Component {
public:
    void Show(const DynamicTextInfo& info);
    void Hidden();

protected:
    void OnCreate() override;

private:
    Routine Play(DynamicTextInfo info);
    Tween Fade(float alpha, float seconds);
    void ShowNextPicture();

    Ref<Image> m_image;
    std::size_t m_pointer = 0;
    std::vector<std::shared_ptr<Sprite>> m_sprite;
    TimeHelper::DateTime m_time;
};

}  // namespace Marlo::Cinemas
