#include "letters/Training.h"

#include <array>
#include <cmath>
#include <numeric>

#include "engine/system/JobHandle.h"
#include "letter-page/Page.h"
#include "letters/Examples.h"
#include "letters/FeatureSpace.h"
#include "recognition/SequentialMinimalOptimization.h"
#include "recognition/thumbnails/ThumbnailSets.h"

namespace Letters {
namespace {

using namespace ImageRecognition;
using Engine::JobHandle;

struct MachinePlan {
    std::string_view symbol;
    std::string_view twin;  ///< A symbol that means the same to the puzzle, so that the two need not be told apart.
    double cut;             ///< The trained output from which a drawing is accepted; the margins lie at -1 and +1.
};

/// Real letters stray further than generated ones. This accepts about one wrong letter in twenty.
constexpr double LETTER_CUT = -0.35;
/// Stricter, because one accepted run fills in most of the signature.
constexpr double RUN_CUT = -0.1;

constexpr std::array<MachinePlan, 6> MACHINES{{
    {"A", "_A", LETTER_CUT},
    {"_A", "A", LETTER_CUT},
    {"C", "C", LETTER_CUT},
    {"K", "K", LETTER_CUT},
    {"AC", "AC", RUN_CUT},
    {"ACK", "ACK", RUN_CUT},
}};

constexpr double COMPLEXITY = 3;
constexpr double TOLERANCE = 0.02;
constexpr double EPSILON = 1e-6;
constexpr int VECTORS_PER_MACHINE = 24;
constexpr double STORED_STEP = 1.0 / 4096;  ///< Unit vectors rounded to this score the same, and pack far smaller.
constexpr std::size_t THUMBNAILS_PER_SYMBOL = 5;

/// The game's squared dot product between the training examples, worked out once for all machines. The trainer never
/// looks into its inputs, so each is just the number of its example.
class MemoisedKernel final : public IKernel {
public:
    explicit MemoisedKernel(const Eigen::MatrixXf& features)
        : m_values(features.transpose() * features), m_numbers(features.cols()) {
        m_values = m_values.cwiseAbs2();
        std::iota(m_numbers.begin(), m_numbers.end(), 0);
    }

    VectorView InputFor(std::size_t example) const { return {&m_numbers[example], 1}; }
    static Eigen::Index ExampleOf(VectorView input) { return static_cast<Eigen::Index>(input.front()); }

    // The trainer varies `b` fastest, and the matrix is stored by columns.
    double Function(VectorView a, VectorView b) const override { return m_values(ExampleOf(b), ExampleOf(a)); }

private:
    Eigen::MatrixXf m_values;
    std::vector<double> m_numbers;
};

/// The generated drawings, one in each column.
struct TrainingSet {
    std::vector<std::string> symbols;
    Eigen::MatrixXf cellSums;
};

TrainingSet Generate(const TrainingOptions& options) {
    TrainingSet set{std::vector<std::string>(options.exampleCount),
                    {FeatureSpace::CELL_SUM_LENGTH, options.exampleCount}};
    JobHandle::Schedule(set.symbols.size(), [&](std::size_t i) {
        const Example example = MakeExample(options.seed, i);
        const LetterReading reading = LetterReading::Of(*WriteOnPage(example.drawing, example.penWidth));
        set.symbols[i] = example.symbol;
        set.cellSums.col(i) = FeatureSpace::SumCells(reading.Description);
    }).Complete();
    return set;
}

KernelSupportVectorMachine TrainMachine(const MachinePlan& plan, const std::vector<std::string>& symbols,
                                        const std::shared_ptr<MemoisedKernel>& kernel) {
    std::vector<VectorView> inputs;
    std::vector<int> labels;
    for (std::size_t i = 0; i < symbols.size(); ++i) {
        if (symbols[i] == plan.symbol || symbols[i] != plan.twin) {
            inputs.push_back(kernel->InputFor(i));
            labels.push_back(symbols[i] == plan.symbol ? 1 : -1);
        }
    }
    KernelSupportVectorMachine machine(kernel, 1);
    SequentialMinimalOptimization trainer(machine, std::move(inputs), std::move(labels));
    trainer.SetComplexity(COMPLEXITY);
    trainer.SetTolerance(TOLERANCE);
    trainer.SetEpsilon(EPSILON);
    trainer.Run(/*computeError=*/false);
    return machine;
}

/// Scales a vector to length 1, rounds it, and returns its former squared length.
double Normalise(std::vector<double>& vector) {
    const double squaredLength = Dot(vector, vector);
    for (double& value : vector) {
        value = std::round(value / std::sqrt(squaredLength) / STORED_STEP) * STORED_STEP;
    }
    return squaredLength;
}

/// With a squared kernel a machine is a quadratic form, so the form's strongest eigenvectors, weighted by their
/// eigenvalues, can stand in for its hundreds of support vectors.
TrainedData Condense(const MachinePlan& plan, const KernelSupportVectorMachine& machine, const FeatureSpace& space,
                     const Eigen::MatrixXf& features) {
    Eigen::MatrixXf form = Eigen::MatrixXf::Zero(features.rows(), features.rows());
    for (std::size_t i = 0; i < machine.Weights().size(); ++i) {
        const auto example = features.col(MemoisedKernel::ExampleOf(machine.SupportVectors()[i]));
        form += static_cast<float>(machine.Weights()[i]) * example * example.transpose();
    }
    const Components kept(form, VECTORS_PER_MACHINE);
    const Eigen::MatrixXf dropped = form - kept.vectors * kept.values.asDiagonal() * kept.vectors.transpose();
    const double meanDroppedOutput = (dropped * features).cwiseProduct(features).colwise().sum().mean();

    TrainedData record;
    record.Symbol = plan.symbol;
    record.Threshold = machine.Threshold() + meanDroppedOutput + SVMTrainedModelBinary::ACCEPTED_OUTPUT - plan.cut;
    std::vector<std::vector<double>> rows;
    for (int i = 0; i < VECTORS_PER_MACHINE; ++i) {
        rows.push_back(space.Unfold(kept.vectors.col(i)));
        record.Weights.push_back(kept.values[i] * Normalise(rows.back()));
    }
    record.SetSupportVectors(std::move(rows));
    return record;
}

}  // namespace

SVMTrainedModelBinary TrainModel(const TrainingOptions& options) {
    // Eigen orders its sums by the processor's cache sizes, which would make the rounding differ between machines.
    Eigen::setCpuCacheSizes(32 << 10, 512 << 10, 4 << 20);

    const TrainingSet set = Generate(options);
    const FeatureSpace space(set.cellSums);
    const Eigen::MatrixXf features = space.Project(set.cellSums);
    const auto kernel = std::make_shared<MemoisedKernel>(features);

    SVMTrainedModelBinary model;
    model.TrainedData.resize(MACHINES.size());
    JobHandle::Schedule(MACHINES.size(), [&](std::size_t i) {
        model.TrainedData[i] = Condense(MACHINES[i], TrainMachine(MACHINES[i], set.symbols, kernel), space, features);
    }).Complete();
    return model;
}

Engine::Json MakeThumbnailSet(std::uint32_t seed) {
    std::vector<Candidate> candidates{{"A", {}}, {"C", {}}, {"K", {}}};
    for (Candidate& candidate : candidates) {
        for (std::uint32_t i = 0; candidate.Grays.size() < THUMBNAILS_PER_SYMBOL; ++i) {
            if (const Example example = MakeExample(seed, i); example.symbol == candidate.Symbol) {
                const LetterReading reading = LetterReading::Of(*WriteOnPage(example.drawing));
                candidate.Grays.push_back({ExtensionMethods::GetGrayScaleValuesArray(*reading.Gray)});
            }
        }
    }
    return Engine::Json::Members{{"type", "TrainedModal"}, {"Candidates", Engine::ToJson(candidates)}};
}

}  // namespace Letters
