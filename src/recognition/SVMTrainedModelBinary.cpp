/*
 * Builds one kernel machine from each stored record and lets the machines compete for an input.
 * The rows belong to SupportVectorsForSerialize, and SupportVectors holds only views of them.
 * CreateSVM must run before Predict, which otherwise has no machines to ask and returns
 * UNKNOWN_SYMBOL.
 */
#include "recognition/SVMTrainedModelBinary.h"

namespace ImageRecognition {

void TrainedData::SetSupportVectors(std::vector<std::vector<double>> rows) {
    // The views go first, because they may point at the rows that are released next.
    SupportVectors.clear();
    SupportVectorsForSerialize.clear();
    for (std::vector<double>& row : rows) {
        SupportVectorsForSerialize.push_back({std::make_shared<const std::vector<double>>(std::move(row))});
    }
}

void TrainedData::DeserializeSupportVectors() {
    SupportVectors.clear();
    for (const SupportVector& stored : SupportVectorsForSerialize) {
        SupportVectors.emplace_back(*stored.Vector);
    }
}

const std::vector<TrainedSVM>& SVMTrainedModelBinary::CreateSVM() {
    m_trainedSVMs.clear();
    for (auto& record : TrainedData) {
        record.DeserializeSupportVectors();
        KernelSupportVectorMachine machine(std::make_shared<PolyKernel>(), static_cast<int>(record.Weights.size()));
        machine.SetWeights(record.Weights);
        machine.SetSupportVectors(record.SupportVectors);
        machine.SetThreshold(record.Threshold);
        m_trainedSVMs.push_back({record.Symbol, std::move(machine)});
    }
    return m_trainedSVMs;
}

std::string SVMTrainedModelBinary::Predict(VectorView input) const {
    std::string_view symbol = UNKNOWN_SYMBOL;
    // Starting at the limit lets one strict comparison do both jobs: an output of 0.2 is refused,
    // and outputs of 0.5, 0.9 and 0.9 choose the second machine.
    double best = ACCEPTED_OUTPUT;
    for (const TrainedSVM& svm : m_trainedSVMs) {
        const double output = svm.Machine.Compute(input);
        if (output > best) {
            symbol = svm.Symbol;
            best = output;
        }
    }
    return std::string(symbol);
}

}  // namespace ImageRecognition
