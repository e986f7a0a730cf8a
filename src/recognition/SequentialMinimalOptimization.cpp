/*
 * Trains a two-class kernel machine by sequential minimal optimization, which adjusts the
 * examples' multipliers two at a time. Run sweeps over the examples, ExamineExample finds those
 * that break the optimality conditions and seeks partners for them, and TakeStep solves a pair and
 * has ApplyStep store it. m_support lists the examples with a multiplier above zero in ascending
 * order, and m_errors is kept current only for multipliers that IsNonBound accepts. The machine
 * receives views of the inputs at the end, so the numbers behind them must outlive its use.
 */
#include "recognition/SequentialMinimalOptimization.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "recognition/KernelSupportVectorMachine.h"

namespace ImageRecognition {
namespace {

const IKernel& KernelOf(const SupportVectorMachine& machine) {
    const auto* kernelMachine = dynamic_cast<const KernelSupportVectorMachine*>(&machine);
    if (!kernelMachine) {
        throw std::invalid_argument("machine: only a kernel machine can be trained.");
    }
    // The trainer keeps a reference without sharing ownership, so the machine must hold on to this
    // kernel until training is over.
    return kernelMachine->Kernel();
}

}  // namespace

SequentialMinimalOptimization::SequentialMinimalOptimization(SupportVectorMachine& machine,
                                                             std::vector<VectorView> inputs, std::vector<int> outputs)
    : m_inputs(std::move(inputs)), m_outputs(std::move(outputs)), m_machine(machine), m_kernel(KernelOf(machine)) {
    if (m_inputs.size() != m_outputs.size()) {
        throw std::invalid_argument("outputs: The number of inputs and outputs does not match.");
    }
    if (std::ranges::any_of(m_outputs, [](int label) { return label != 1 && label != -1; })) {
        throw std::out_of_range("outputs: One of the labels in the output vector is neither +1 or -1.");
    }
    const auto hasOtherLength = [&](VectorView input) { return std::ssize(input) != machine.Inputs(); };
    // A machine with an input count of 0 takes vectors of any length, so the check is left out for
    // it.
    if (machine.Inputs() > 0 && std::ranges::any_of(m_inputs, hasOtherLength)) {
        throw std::invalid_argument(
            "The size of the input vectors does not match the expected number of inputs of the machine");
    }
}

double SequentialMinimalOptimization::Run(bool computeError) {
    const std::size_t count = m_inputs.size();
    if (m_useComplexityHeuristic) {
        double trace = 0;
        for (const VectorView input : m_inputs) {
            trace += m_kernel.Function(input, input);
        }
        // The limit for the multipliers is the inverse of the mean of K(x, x): two inputs with the
        // values 3 and 5 give 2 / 8 = 0.25.
        m_c = static_cast<double>(count) / trace;
    }
    m_alpha.assign(count, 0);
    m_errors.assign(count, 0);
    m_support.clear();

    bool examineAll = true;
    bool changed = false;
    // After a full sweep, only the non-bound examples are swept until nothing changes. Another
    // full sweep then looks for examples that were left out, and training ends once a full sweep
    // changes nothing.
    while (changed || examineAll) {
        changed = false;
        for (std::size_t i = 0; i < count; ++i) {
            if (examineAll || IsNonBound(m_alpha[i])) {
                changed |= ExamineExample(i);
            }
        }
        examineAll = !examineAll && !changed;
    }

    FillMachine();
    return computeError ? ComputeError(m_inputs, m_outputs) : 0;
}

double SequentialMinimalOptimization::ComputeError(std::span<const VectorView> inputs,
                                                   std::span<const int> expectedOutputs) const {
    if (inputs.size() != expectedOutputs.size()) {
        throw std::invalid_argument("expectedOutputs: The number of inputs and outputs does not match.");
    }
    double wrong = 0;
    for (std::size_t i = 0; i < inputs.size(); ++i) {
        wrong += Sign(Output(inputs[i])) != Sign(expectedOutputs[i]);
    }
    return inputs.empty() ? 0 : wrong / static_cast<double>(inputs.size());
}

double SequentialMinimalOptimization::Output(VectorView input) const {
    double output = -m_bias;
    // Examples outside m_support have a multiplier of 0 and would add nothing.
    for (const std::size_t i : m_support) {
        output += m_alpha[i] * m_outputs[i] * m_kernel.Function(input, m_inputs[i]);
    }
    return output;
}

SequentialMinimalOptimization::Example SequentialMinimalOptimization::ExampleAt(std::size_t index) const {
    const double label = m_outputs[index];
    const double alpha = m_alpha[index];
    // At a bound the cached error may be stale, so it is computed afresh at the cost of one kernel
    // call for each support vector.
    return {index, label, alpha, IsNonBound(alpha) ? m_errors[index] : Output(m_inputs[index]) - label};
}

bool SequentialMinimalOptimization::ExamineExample(std::size_t index) {
    const Example second = ExampleAt(index);
    // As the label is 1 or -1, this equals label * output - 1. An output of 0.4 for label 1 gives
    // -0.6: the example is too close to the boundary, and its multiplier should grow unless it is
    // already at m_c.
    const double residual = second.error * second.label;
    const bool shouldGrow = residual < -m_tolerance && second.alpha < m_c;
    const bool shouldShrink = residual > m_tolerance && second.alpha > 0;
    if (!shouldGrow && !shouldShrink) {
        return false;
    }
    // A wide error gap promises a large step, so that partner is tried first. If it makes no
    // progress, the non-bound examples follow, and then all of them.
    if (const auto partner = FindWidestErrorGap(second.error); partner && TakeStep(*partner, second)) {
        return true;
    }
    return ScanForStep(second, /*nonBoundOnly=*/true) || ScanForStep(second, /*nonBoundOnly=*/false);
}

std::optional<std::size_t> SequentialMinimalOptimization::FindWidestErrorGap(double error) const {
    std::optional<std::size_t> widest;
    double widestGap = 0;
    for (const std::size_t i : m_support) {
        const double gap = std::abs(error - m_errors[i]);
        // Only non-bound examples qualify, because their cached errors are current. Without a gap
        // above zero there is no partner.
        if (gap > widestGap && IsNonBound(m_alpha[i])) {
            widest = i;
            widestGap = gap;
        }
    }
    return widest;
}

bool SequentialMinimalOptimization::ScanForStep(const Example& second, bool nonBoundOnly) {
    const std::size_t count = m_inputs.size();
    // The random start keeps the scans from favouring the low indexes. The count is not 0 here,
    // since a scan begins with an existing example.
    const std::size_t start = m_random() % count;
    for (std::size_t offset = 0; offset < count; ++offset) {
        const std::size_t i = (start + offset) % count;
        if ((!nonBoundOnly || IsNonBound(m_alpha[i])) && TakeStep(i, second)) {
            return true;
        }
    }
    return false;
}

bool SequentialMinimalOptimization::TakeStep(std::size_t firstIndex, const Example& second) {
    if (firstIndex == second.index) {
        return false;
    }
    // The pair moves along a line, on which the second multiplier can reach [low, high].
    const double firstAlpha = m_alpha[firstIndex];
    // With equal labels the sum of the two multipliers is fixed, with different labels their
    // difference. For m_c = 1, a first multiplier of 0.7 and a second of 0.6, equal labels allow
    // [0.3, 1] and different ones [0, 0.9].
    const double sign = m_outputs[firstIndex] * second.label;
    const double low = std::max(0.0, sign < 0 ? second.alpha - firstAlpha : firstAlpha + second.alpha - m_c);
    const double high = std::min(m_c, sign < 0 ? m_c + second.alpha - firstAlpha : firstAlpha + second.alpha);
    if (low >= high) {
        return false;
    }

    // This waits until the range is known to have room, because it may have to compute a full
    // output.
    const Example first = ExampleAt(firstIndex);
    const VectorView x1 = m_inputs[first.index];
    const VectorView x2 = m_inputs[second.index];
    const PairKernel kernel{m_kernel.Function(x1, x1), m_kernel.Function(x1, x2), m_kernel.Function(x2, x2)};
    double alpha2 = BestSecondAlpha(first, second, kernel, low, high);
    // A change that is tiny beside the multipliers counts as no step. Otherwise such changes could
    // keep Run sweeping with hardly any progress.
    if (std::abs(alpha2 - second.alpha) < m_epsilon * (alpha2 + second.alpha + m_epsilon)) {
        return false;
    }

    // The first multiplier balances the change of the second, so that the sum of label * alpha
    // stays the same. Whatever the clamp cuts off is passed back to the second one for the same
    // reason.
    const double unclipped = first.alpha + sign * (second.alpha - alpha2);
    const double alpha1 = std::clamp(unclipped, 0.0, m_c);
    alpha2 += sign * (unclipped - alpha1);
    ApplyStep(first, second, kernel, alpha1, alpha2);
    return true;
}

double SequentialMinimalOptimization::BestSecondAlpha(const Example& first, const Example& second,
                                                      const PairKernel& kernel, double low, double high) const {
    const auto [k11, k12, k22] = kernel;
    // The curvature of the objective along the line; two identical inputs give 0. With eta 2,
    // label 1, a multiplier of 0.2 and errors of -0.6 here and 0.4 at the partner, the new value
    // is 0.2 + 1 / 2 = 0.7 before clipping.
    const double eta = k11 + k22 - 2 * k12;
    if (eta > 0) {
        return std::clamp(second.alpha - second.label * (second.error - first.error) / eta, low, high);
    }

    // The objective has no peak on the line, so the better end wins.
    const double sign = first.label * second.label;
    const double f1 = first.label * (first.error + m_bias) - first.alpha * k11 - sign * second.alpha * k12;
    const double f2 = second.label * (second.error + m_bias) - second.alpha * k22 - sign * first.alpha * k12;
    const auto objective = [&](double a2) {
        const double a1 = first.alpha + sign * (second.alpha - a2);
        return -0.5 * a1 * a1 * kernel.k11 - 0.5 * a2 * a2 * kernel.k22 - sign * a2 * a1 * kernel.k12 - a1 * f1 -
               a2 * f2;
    };
    if (objective(low) > objective(high) + m_epsilon) {
        return low;
    }
    if (objective(low) < objective(high) - m_epsilon) {
        return high;
    }
    // Neither end is clearly better. The unchanged value makes TakeStep report that no step was
    // taken.
    return second.alpha;
}

void SequentialMinimalOptimization::ApplyStep(const Example& first, const Example& second, const PairKernel& kernel,
                                              double alpha1, double alpha2) {
    const double t1 = first.label * (alpha1 - first.alpha);
    const double t2 = second.label * (alpha2 - second.alpha);
    // Each of these is the bias that brings the error of its own example to 0. That is required of
    // a non-bound example, so its bias is used, the first one's if both are non-bound. With both
    // at a bound, the midpoint serves.
    const double bias1 = first.error + t1 * kernel.k11 + t2 * kernel.k12 + m_bias;
    const double bias2 = second.error + t1 * kernel.k12 + t2 * kernel.k22 + m_bias;
    double bias = (bias1 + bias2) / 2;
    if (IsNonBound(alpha1)) {
        bias = bias1;
    } else if (IsNonBound(alpha2)) {
        bias = bias2;
    }

    // The correction needs the change of the bias, so it must run before m_bias is overwritten. It
    // also comes before SetAlpha, which alters the list that is walked here.
    for (const std::size_t i : m_support) {
        if (IsNonBound(m_alpha[i])) {
            m_errors[i] += t1 * m_kernel.Function(m_inputs[first.index], m_inputs[i]) +
                           t2 * m_kernel.Function(m_inputs[second.index], m_inputs[i]) - (bias - m_bias);
        }
    }
    m_bias = bias;
    // These replace what the loop may have added for the pair. An example that leaves its bound
    // thus starts with a fresh cached error.
    m_errors[first.index] = 0;
    m_errors[second.index] = 0;
    SetAlpha(first.index, alpha1);
    SetAlpha(second.index, alpha2);
}

void SequentialMinimalOptimization::SetAlpha(std::size_t index, double alpha) {
    // The list is sorted, so one search finds both the place to insert at and the entry to erase.
    // The old multiplier tells whether the index is in the list, which is why m_alpha is written
    // last.
    const auto place = std::ranges::lower_bound(m_support, index);
    const bool wasSupport = m_alpha[index] > 0;
    if (alpha > 0 && !wasSupport) {
        m_support.insert(place, index);
    } else if (alpha <= 0 && wasSupport) {
        m_support.erase(place);
    }
    m_alpha[index] = alpha;
}

void SequentialMinimalOptimization::FillMachine() {
    std::vector<VectorView> vectors;
    std::vector<double> weights;
    for (const std::size_t i : m_support) {
        vectors.push_back(m_inputs[i]);
        // The label's sign goes into the weight, because the machine does not store labels for its
        // support vectors.
        weights.push_back(m_alpha[i] * m_outputs[i]);
    }
    m_machine.SetSupportVectors(std::move(vectors));
    m_machine.SetWeights(std::move(weights));
    // Output subtracts the bias while the machine adds its threshold, hence the change of sign.
    m_machine.SetThreshold(-m_bias);
}

}  // namespace ImageRecognition
