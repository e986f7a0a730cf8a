/*
 * Scores an input as a threshold plus weighted dot products, and derives the batch and sign
 * results from that one virtual score, so an override changes them all.
 */
#include "recognition/SupportVectorMachine.h"

namespace ImageRecognition {

double SupportVectorMachine::Compute(VectorView input) const {
    double output = m_threshold;
    for (std::size_t i = 0; i < m_supportVectors.size(); ++i) {
        // The checked access throws std::out_of_range if there are fewer weights than support
        // vectors; surplus weights are ignored.
        output += m_weights.at(i) * Dot(input, m_supportVectors[i]);
    }
    return output;
}

std::vector<double> SupportVectorMachine::Compute(std::span<const VectorView> inputs) const {
    std::vector<double> outputs;
    for (const VectorView input : inputs) {
        outputs.push_back(Compute(input));
    }
    return outputs;
}

int SupportVectorMachine::Predict(VectorView input) const { return Sign(Compute(input)); }

std::vector<int> SupportVectorMachine::Predict(std::span<const VectorView> inputs) const {
    std::vector<int> signs;
    for (const VectorView input : inputs) {
        signs.push_back(Predict(input));
    }
    return signs;
}

}  // namespace ImageRecognition
