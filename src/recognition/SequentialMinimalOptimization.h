#pragma once

#include <optional>
#include <random>
#include <vector>

#include "recognition/SupportVectorMachine.h"

namespace ImageRecognition {

/// Marks a class as a way of training a support-vector machine.
class ISupportVectorMachineLearning {
public:
    virtual ~ISupportVectorMachineLearning() = default;
};

/// Trains one kernel machine from labelled vectors with Platt's sequential minimal optimisation.
///
/// It keeps no kernel values, so give the machine a memoising kernel for anything but a small set.
class SequentialMinimalOptimization : public ISupportVectorMachineLearning {
public:
    /// `outputs` holds -1 or +1 for each input. The trained machine refers to the rows of `inputs`.
    /// Throws std::out_of_range for another label, and std::invalid_argument for sizes that do not match or a machine
    /// without a kernel.
    SequentialMinimalOptimization(SupportVectorMachine& machine, std::vector<VectorView> inputs,
                                  std::vector<int> outputs);

    /// The bound C on every multiplier: the higher, the fewer training errors are put up with.
    double Complexity() const { return m_c; }
    void SetComplexity(double complexity) { m_c = complexity; }

    /// Whether a run first sets C to one over the mean of K(x, x).
    bool UseComplexityHeuristic() const { return m_useComplexityHeuristic; }
    void SetUseComplexityHeuristic(bool use) { m_useComplexityHeuristic = use; }

    /// The smallest relative change of a multiplier that counts as a step. Lower it for large kernel values.
    double Epsilon() const { return m_epsilon; }
    void SetEpsilon(double epsilon) { m_epsilon = epsilon; }

    /// How far an example may violate the optimality conditions.
    double Tolerance() const { return m_tolerance; }
    void SetTolerance(double tolerance) { m_tolerance = tolerance; }

    /// Trains, and fills the machine. Returns the training error when asked for it, else 0.
    double Run(bool computeError = true);

    /// The share of inputs whose trained output has another sign than their label.
    double ComputeError(std::span<const VectorView> inputs, std::span<const int> expectedOutputs) const;

    int Predict(VectorView input) const { return m_machine.Predict(input); }
    std::vector<int> Predict(std::span<const VectorView> inputs) const { return m_machine.Predict(inputs); }

private:
    /// One of the two examples of a step, as it was before the step.
    struct Example {
        std::size_t index;
        double label;
        double alpha;
        double error;
    };

    /// The kernel values among the two examples of a step.
    struct PairKernel {
        double k11;
        double k12;
        double k22;
    };

    bool IsNonBound(double alpha) const { return alpha > 0 && alpha < m_c; }
    double Output(VectorView input) const;
    Example ExampleAt(std::size_t index) const;

    bool ExamineExample(std::size_t index);
    std::optional<std::size_t> FindWidestErrorGap(double error) const;
    bool ScanForStep(const Example& second, bool nonBoundOnly);
    bool TakeStep(std::size_t firstIndex, const Example& second);
    double BestSecondAlpha(const Example& first, const Example& second, const PairKernel& kernel, double low,
                           double high) const;
    void ApplyStep(const Example& first, const Example& second, const PairKernel& kernel, double alpha1, double alpha2);
    void SetAlpha(std::size_t index, double alpha);
    void FillMachine();

    std::mt19937 m_random;  ///< One for each trainer, so that runs repeat and may go on side by side.
    std::vector<VectorView> m_inputs;
    std::vector<int> m_outputs;
    double m_c = 1;
    double m_tolerance = 0.001;
    double m_epsilon = 0.001;
    bool m_useComplexityHeuristic = false;
    SupportVectorMachine& m_machine;
    const IKernel& m_kernel;
    std::vector<double> m_alpha;
    double m_bias = 0;
    std::vector<double> m_errors;        ///< Output minus label; up to date for non-bound examples only.
    std::vector<std::size_t> m_support;  ///< The examples with a multiplier above 0, in order.
};

}  // namespace ImageRecognition
