#pragma once

#include "services/language/LanguageComponents.h"

namespace Marlo::Puzzles {

/// A picture in a puzzle that has writing on it, and so follows the language.
class PuzzleSpriteChanger : public LanguageSpriteChangerBase {};

}  // namespace Marlo::Puzzles
