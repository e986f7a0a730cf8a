#pragma once

#include <string>

#include "services/Marlo.h"

namespace Marlo::Utilities {
class SpriteChanger;
}  // namespace Marlo::Utilities

namespace Marlo::Puzzles {

/// A picture with writing in it, which a notebook item supplies in the player's language.
struct PuzzleZodiLetterLocalization {
    std::string LocalizedContentKey;
    Ref<SpriteChanger> LocalizedSpriteChanger;

    /// Keeps the authored picture when the item has none.
    void Apply() const;

    static void Reflect(TypeBuilder<PuzzleZodiLetterLocalization>& type);
};

}  // namespace Marlo::Puzzles
