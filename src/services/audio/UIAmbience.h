#pragma once

#include <optional>
#include <vector>

#include "services/Chapter.h"
#include "services/audio/AmbientEnv.h"

namespace Marlo {

struct ChapterAmbience {
    Marlo::Chapter Chapter{};
    AmbientEnv Ambience;

    static void Reflect(TypeBuilder<ChapterAmbience>& type);
};

/// The menu's background sound, which follows the chapter that it shows and ends with it.
class UIAmbience : public Component {
public:
    std::vector<ChapterAmbience> ChapterAmbiences;

    /// A chapter with no entry, or with the same bed, keeps what plays.
    void ChangerChapter(Chapter chapter);

    static void Reflect(TypeBuilder<UIAmbience>& type);

protected:
    void OnDestroy() override;

private:
    std::optional<ChapterAmbience> m_currentAmbience;
};

}  // namespace Marlo
