#pragma once

#include <optional>

#include "recognition/thumbnails/Recognizer.h"
#include "recognition/thumbnails/ThumbnailSets.h"

namespace Marlo::Puzzles {

/// Names a drawing by a vote of the shipped thumbnails. Far cruder than the letter model, which the signature uses.
class Matcher {
public:
    Matcher() { Init(); }

    /// Loads the resource "TrainedModal". Throws std::runtime_error when there is none.
    void Init();

    void SetTester(std::shared_ptr<Engine::Texture2D> tester) { Tester = std::move(tester); }

    /// The symbol of the drawing, or "". Throws std::logic_error without a drawing.
    std::string Match() const;

    std::shared_ptr<Engine::Texture2D> Tester;
    float K = 20;                 ///< A thumbnail votes when less than this percentage of it differs.
    int minK = 3;                 ///< Not read by the vote.
    std::uint8_t Threshold = 30;  ///< Replaced by the set's own.

private:
    std::string m_matchedSymbol;
    std::string m_matchedResult;
    std::shared_ptr<ImageRecognition::TrainedModal> m_trainedModal;
    std::optional<ImageRecognition::Recognizer> m_recognizer;
};

}  // namespace Marlo::Puzzles
