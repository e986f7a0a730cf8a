#pragma once

#include <vector>

#include "recognition/Kernels.h"

namespace ImageRecognition {

/// -1, 0 or +1. NaN gives 0.
constexpr int Sign(double value) { return (value > 0) - (value < 0); }

/// A linear two-class machine: a weighted sum of dot products, positive for the class it was trained on.
class SupportVectorMachine {
public:
    /// `inputs` is the length of an input, or 0 to leave it unchecked.
    explicit SupportVectorMachine(int inputs) : m_inputCount(inputs) {}
    virtual ~SupportVectorMachine() = default;

    int Inputs() const { return m_inputCount; }

    /// The machine only refers to its support vectors: their owner must outlive it.
    const std::vector<VectorView>& SupportVectors() const { return m_supportVectors; }
    void SetSupportVectors(std::vector<VectorView> vectors) { m_supportVectors = std::move(vectors); }

    /// One weight for each support vector.
    const std::vector<double>& Weights() const { return m_weights; }
    void SetWeights(std::vector<double> weights) { m_weights = std::move(weights); }

    /// The constant term of the output.
    double Threshold() const { return m_threshold; }
    void SetThreshold(double threshold) { m_threshold = threshold; }

    virtual double Compute(VectorView input) const;
    std::vector<double> Compute(std::span<const VectorView> inputs) const;

    /// The sign of the output.
    int Predict(VectorView input) const;
    std::vector<int> Predict(std::span<const VectorView> inputs) const;

private:
    int m_inputCount;
    std::vector<VectorView> m_supportVectors;
    std::vector<double> m_weights;
    double m_threshold = 0;
};

}  // namespace ImageRecognition
