#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "services/Chapter.h"
#include "services/audio/AmbientEnv.h"

namespace Engine {
class AudioMixerGroup;
}  // namespace Engine

namespace Marlo {

/// How a panoramic scene sounds in some chapters.
struct PanoramicAmbient {
    int Chapter = 0;  ///< Bit n stands for chapter n.
    AmbientEnv Enviroment;
    std::shared_ptr<AudioMixerGroup> OverrideMixer;  ///< The route of sound effects in the scene; may be none.

    static void Reflect(TypeBuilder<PanoramicAmbient>& type);
};

/// A panoramic scene's hold on its ambience. It leaves the row that it joined, whatever the chapter is by then,
/// unless every bed was faded out since: the menu does that when it takes over on the way home, before the room goes.
class PanoramicAmbientHold {
public:
    /// Joins the first row for the chapter, if there is one, and routes sound effects as it says.
    void Join(std::span<const PanoramicAmbient> rows, Chapter chapter);
    /// Safe when nothing was joined, and while the game quits.
    void Leave();

private:
    std::optional<AmbientEnv> m_joined;
    std::uint64_t m_clearCountAtJoin = 0;  ///< Of `AmbientManager::ClearCount`.
};

}  // namespace Marlo
