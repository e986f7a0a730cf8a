#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "recognition/KernelSupportVectorMachine.h"

namespace Marlo::Utilities {
class ObjectGraph;
}

namespace ImageRecognition {

/// One trained machine as the model file stores it.
struct TrainedData {
    struct SupportVector {
        /// Machines may share a row, as when one sample supports two of them.
        std::shared_ptr<const std::vector<double>> Vector;
    };

    /// Stores the rows in `SupportVectorsForSerialize`.
    void SetSupportVectors(std::vector<std::vector<double>> rows);
    /// Points `SupportVectors` at the stored rows.
    void DeserializeSupportVectors();

    std::string Symbol;
    std::vector<VectorView> SupportVectors;
    std::vector<double> Weights;  ///< One for each support vector.
    double Threshold = 0;
    std::vector<SupportVector> SupportVectorsForSerialize;
};

/// A machine that is ready to run, and the symbol it recognises.
struct TrainedSVM {
    std::string Symbol;
    KernelSupportVectorMachine Machine;
};

/// The letter model: one machine for each symbol, of which the most confident one names a drawing.
class SVMTrainedModelBinary {
public:
    static constexpr std::string_view UNKNOWN_SYMBOL = "Unknow";
    static constexpr double ACCEPTED_OUTPUT = 0.2;  ///< A machine's output must be above this to count.

    SVMTrainedModelBinary() = default;
    SVMTrainedModelBinary(SVMTrainedModelBinary&&) = default;  // No copies: the machines refer to the records.
    SVMTrainedModelBinary& operator=(SVMTrainedModelBinary&&) = default;

    /// Builds a fresh machine for each record. Call it again after changing the records.
    const std::vector<TrainedSVM>& CreateSVM();

    /// The symbol of the machine with the highest accepted output, the earlier one on a tie, or UNKNOWN_SYMBOL.
    std::string Predict(VectorView input) const;

    /// The form in which BinaryAssetFileSystem stores the model. Reading throws a SerializationError for a foreign
    /// class, a vector that is not as long as a descriptor, or weights that do not pair up with the vectors.
    Marlo::Utilities::ObjectGraph ToGraph() const;
    static SVMTrainedModelBinary FromGraph(const Marlo::Utilities::ObjectGraph& graph);

    std::vector<ImageRecognition::TrainedData> TrainedData;

private:
    std::vector<TrainedSVM> m_trainedSVMs;
};

}  // namespace ImageRecognition
