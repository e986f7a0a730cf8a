#pragma once

#include <memory>

#include "letter-page/Drawing.h"
#include "recognition/LetterReading.h"

namespace Letters {

/// Writes a drawing, given in page pixels, in the middle of the signature page, and returns what the puzzle would cut
/// out for the recogniser. A drawing that is too large for the page is shrunk to fit.
std::shared_ptr<Engine::Texture2D> WriteOnPage(Drawing drawing, float penWidth = ImageRecognition::SIGNATURE_PEN_WIDTH);

}  // namespace Letters
