/*
 * Computes the kernel formulas, each over the length of the first vector: the rest of a longer
 * second vector is ignored, and a shorter one throws before any element is read.
 */
#include "recognition/Kernels.h"

#include <cmath>
#include <numeric>
#include <stdexcept>

namespace ImageRecognition {
namespace {

void RequireLength(VectorView vector, std::size_t length) {
    if (vector.size() < length) {
        throw std::out_of_range("The second vector is shorter than the first.");
    }
}

}  // namespace

double Dot(VectorView a, VectorView b) {
    RequireLength(b, a.size());
    return std::inner_product(a.begin(), a.end(), b.begin(), 0.0);
}

double PolyKernel::Function(VectorView a, VectorView b) const {
    // The sum is built in double and only the finished base is narrowed, so the power is taken in
    // float. With the default parameters a dot product of 3 gives 9.
    const auto base = static_cast<float>(m_parameters.gamma * Dot(a, b) + m_parameters.coef);
    return std::pow(base, m_parameters.degree);
}

double RGFKernel::Function(VectorView a, VectorView b) const {
    RequireLength(b, a.size());
    double squaredDistance = 0;
    for (std::size_t i = 0; i < a.size(); ++i) {
        const auto difference = static_cast<float>(a[i] - b[i]);
        squaredDistance += difference * difference;
    }
    return std::exp(static_cast<float>(-m_parameters.gamma * squaredDistance));
}

double BasicKernal::Function(VectorView a, VectorView b) const { return Dot(a, b); }

}  // namespace ImageRecognition
