#pragma once

#include <span>

namespace ImageRecognition {

/// A row of numbers that someone else owns: a descriptor, a training example or a support vector.
using VectorView = std::span<const double>;

/// The dot product over the length of `a`. Throws std::out_of_range when `b` is shorter.
double Dot(VectorView a, VectorView b);

/// A symmetric measure of how alike two vectors are.
class IKernel {
public:
    virtual ~IKernel() = default;
    virtual double Function(VectorView a, VectorView b) const = 0;
};

/// The tuning values of a kernel. Each kernel reads only those that its formula names.
struct KernelParameters {
    float gamma = 1;
    float coef = 0;
    float degree = 2;
    float complexity = 1;
    float epsilon = 0.001f;
    float tolerance = 0.001f;
};

/// (gamma a.b + coef)^degree in single precision: the square of the dot product. The letter model's kernel.
class PolyKernel final : public IKernel {
public:
    double Function(VectorView a, VectorView b) const override;

private:
    KernelParameters m_parameters;
};

/// exp(-gamma |a - b|^2) in single precision.
class RGFKernel final : public IKernel {
public:
    double Function(VectorView a, VectorView b) const override;

private:
    KernelParameters m_parameters{.gamma = 3};
};

/// The plain dot product.
class BasicKernal final : public IKernel {
public:
    double Function(VectorView a, VectorView b) const override;
};

}  // namespace ImageRecognition
