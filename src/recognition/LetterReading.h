#pragma once

#include <memory>
#include <vector>

namespace Engine {
class Texture2D;
}

namespace ImageRecognition {

/// The signature page and pen that the letter model is trained for, in pixels of the page. The puzzle's template must
/// agree with them: a round, pure black brush on a transparent page.
constexpr int SIGNATURE_PAGE_WIDTH = 1200;
constexpr int SIGNATURE_PAGE_HEIGHT = 560;
constexpr float SIGNATURE_PEN_WIDTH = 20;  ///< Out to the faintest ink, because all of it is read as black.

/// One attempt at the signature as the recogniser sees it.
struct LetterReading {
    /// `attempt` is the part of the page inside the input controller's paint rect.
    static LetterReading Of(const Engine::Texture2D& attempt);

    std::shared_ptr<Engine::Texture2D> Gray;
    std::vector<double> Description;  ///< What SVMTrainedModelBinary::Predict takes.
};

}  // namespace ImageRecognition
