/*
 * Picks a symbol for a drawing either by the single closest thumbnail or by the number of
 * thumbnails near enough. Both searches walk the candidates in order with a running best that
 * starts out with an empty symbol.
 */
#include "recognition/thumbnails/Recognizer.h"

#include <set>
#include <stdexcept>

namespace ImageRecognition {

using namespace Engine;

namespace {

constexpr float NEAREST_DIFFERENCE_LIMIT = 0.2f;

int CountVotes(const Candidate& candidate, GraySpan thumbnail, float k) {
    int votes = 0;
    for (std::size_t i = 0; i < candidate.Grays.size(); ++i) {
        const float distance = ExtensionMethods::GetDistance(thumbnail, candidate.Grays[i].Values);
        if (distance < k) {
            ++votes;
            Log::Info("Find Symbol{}, distance: {} idx:{}", candidate.Symbol, distance, i);
        }
    }
    return votes;
}

}  // namespace

std::string Recognizer::FindSymbolFromNN(const Texture2D& tester) const {
    std::string symbol;
    // Starting at the limit lets one strict comparison test both closeness and rank: 0.25, 0.15,
    // 0.15 picks the second candidate.
    float best = NEAREST_DIFFERENCE_LIMIT;
    for (const Candidate& candidate : *m_candidates) {
        const float difference = candidate.LowestDiffPercentage(tester, m_threshold);
        if (difference < best) {
            symbol = candidate.Symbol;
            best = difference;
        }
        Log::Info("嘗試匹配:{} 匹配結果:{}", candidate.Symbol, difference);
    }
    return symbol;
}

std::string Recognizer::FindSymbolFromKNNPro(const Texture2D& tester, float k) const {
    const std::vector<std::uint8_t> thumbnail = ExtensionMethods::GetGrayScaleValuesArray(tester);
    // The views refer to the candidates' own strings, which stay unchanged during the walk.
    std::set<std::string_view> seen;
    SymbolNode winner;
    for (const Candidate& candidate : *m_candidates) {
        if (!seen.insert(candidate.Symbol).second) {
            throw std::invalid_argument("Two candidates have the symbol " + candidate.Symbol);
        }
        const int votes = CountVotes(candidate, thumbnail, k);
        // The winner starts at 0 votes, so without the first test a candidate with none would win.
        // Votes of 0, 3, 3 pick the third.
        if (votes > 0 && votes >= winner.Value) {
            winner = {candidate.Symbol, votes};
        }
    }
    return winner.Symbol;
}

}  // namespace ImageRecognition
