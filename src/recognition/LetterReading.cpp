/*
 * Greys an attempt at its own size before MakeHOG resizes it, so that faint ink is already black
 * when the resize blends pixels.
 */
#include "recognition/LetterReading.h"

#include "recognition/ExtensionMethods.h"
#include "recognition/HOGDescriptor.h"

namespace ImageRecognition {

LetterReading LetterReading::Of(const Engine::Texture2D& attempt) {
    auto gray = ExtensionMethods::GetGrayScaleVersion(attempt);
    HOGDescriptor descriptor;
    descriptor.MakeHOG(*gray);
    return {std::move(gray), std::move(descriptor.HOGDescription)};
}

}  // namespace ImageRecognition
