#pragma once

#include "services/Chapter.h"

namespace Engine {
class BloomSettings;
}

namespace Marlo::Settings {

/// The light of one room in one chapter.
struct PanoramicPostEffectSetting {
    std::string Panoramic;
    std::shared_ptr<Engine::BloomSettings> BloomSettings;  ///< None: no bloom.
    Color TintColor = Color::White();

    static void Reflect(TypeBuilder<PanoramicPostEffectSetting>& type);
};

struct ChapterInfo {
    Marlo::Chapter Chapter = Marlo::Chapter::Unknown;
    std::vector<PanoramicPostEffectSetting> PanoramicPostEffectSettings;  ///< The chapter opens in the first room.

    static void Reflect(TypeBuilder<ChapterInfo>& type);
};

class ChapterSetting : public Asset {
public:
    std::vector<ChapterInfo> Infos;

    static void Reflect(TypeBuilder<ChapterSetting>& type);
};

/// A scene's name as a field of content.
struct SceneField {
    std::string sceneName;

    operator const std::string&() const { return sceneName; }
    static void Reflect(TypeBuilder<SceneField>& type);
};

}  // namespace Marlo::Settings
