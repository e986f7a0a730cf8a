/*
 * Scores a drawing against the stored thumbnails of one symbol, and lists the fields of the
 * thumbnail types for reflection. Both scores reduce the drawing to grey values once and reuse
 * them for each stored thumbnail.
 */
#include "recognition/thumbnails/Candidate.h"

#include "engine/render/Texture2D.h"

namespace ImageRecognition {

using namespace Engine;

float Candidate::LowestDiffPercentage(const Texture2D& tester, std::uint8_t threshold) const {
    const std::vector<std::uint8_t> thumbnail = ExtensionMethods::GetGrayScaleValuesArray(tester);
    // Differences of 0.3, 0.1 and 0.2 give 0.1 here and 0.2 as the average.
    float lowest = 1;
    for (const GrayValue& gray : Grays) {
        lowest = std::min(lowest, ExtensionMethods::PercentageDifference(thumbnail, gray.Values, threshold));
    }
    return lowest;
}

float Candidate::AverageDiffPercentage(const Texture2D& tester, std::uint8_t threshold) const {
    // Without this, an empty list would divide zero by zero and give NaN, which fails every
    // less-than test.
    if (Grays.empty()) {
        return 1;
    }
    const std::vector<std::uint8_t> thumbnail = ExtensionMethods::GetGrayScaleValuesArray(tester);
    float sum = 0;
    for (const GrayValue& gray : Grays) {
        sum += ExtensionMethods::PercentageDifference(thumbnail, gray.Values, threshold);
    }
    return sum / static_cast<float>(Grays.size());
}

void GrayValue::Reflect(TypeBuilder<GrayValue>& type) { type.Field("Values", &GrayValue::Values); }

void Candidate::Reflect(TypeBuilder<Candidate>& type) {
    type.Field("Symbol", &Candidate::Symbol).Field("Grays", &Candidate::Grays);
}

void CandidatWithTex::Reflect(TypeBuilder<CandidatWithTex>& type) {
    // Symbol and Grays come from the base, so only the added field is named.
    type.Base<Candidate>().Field("Texs", &CandidatWithTex::Texs);
}

void RawTrainData::Reflect(TypeBuilder<RawTrainData>& type) {
    type.Field("Symbol", &RawTrainData::Symbol).Field("Texture", &RawTrainData::Texture);
}

void SymbolNode::Reflect(TypeBuilder<SymbolNode>& type) {
    type.Field("Symbol", &SymbolNode::Symbol).Field("Value", &SymbolNode::Value);
}

}  // namespace ImageRecognition
