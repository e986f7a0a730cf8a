#pragma once

#include "recognition/thumbnails/Candidate.h"

namespace ImageRecognition {

/// Names a drawing by comparing its thumbnail with stored ones. Both searches give "" when nothing is close.
class Recognizer {
public:
    static constexpr float DEFAULT_VOTE_DISTANCE = 15;

    /// Follows the list as it grows, so the list's asset must outlive the recogniser.
    explicit Recognizer(const std::vector<Candidate>& candidates) : m_candidates(&candidates) {}

    /// How far apart two grey levels may be in FindSymbolFromNN.
    void SetThreshold(std::uint8_t threshold) { m_threshold = threshold; }

    /// The symbol of the closest thumbnail, if less than a fifth of it differs. The earlier symbol wins a tie.
    std::string FindSymbolFromNN(const Engine::Texture2D& tester) const;

    /// The symbol with the most thumbnails of which less than `k` percent differs. The later symbol wins a tie.
    /// Throws std::invalid_argument when two candidates have the same symbol.
    std::string FindSymbolFromKNNPro(const Engine::Texture2D& tester, float k = DEFAULT_VOTE_DISTANCE) const;

private:
    const std::vector<Candidate>* m_candidates;
    std::uint8_t m_threshold = DEFAULT_GRAY_THRESHOLD;
};

}  // namespace ImageRecognition
