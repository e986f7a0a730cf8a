/*
 * Computes a machine's output as its threshold plus the weighted kernel values of its support
 * vectors, and refuses a null kernel in the constructor and in SetKernel alike.
 */
#include "recognition/KernelSupportVectorMachine.h"

#include <stdexcept>

namespace ImageRecognition {

KernelSupportVectorMachine::KernelSupportVectorMachine(std::shared_ptr<const IKernel> kernel, int inputs)
    : SupportVectorMachine(inputs) {
    SetKernel(std::move(kernel));
}

void KernelSupportVectorMachine::SetKernel(std::shared_ptr<const IKernel> kernel) {
    if (!kernel) {
        throw std::invalid_argument("kernel: the value cannot be null.");
    }
    m_kernel = std::move(kernel);
}

double KernelSupportVectorMachine::Compute(VectorView input) const {
    double output = Threshold();
    for (std::size_t i = 0; i < SupportVectors().size(); ++i) {
        // The checked access stops a machine that has fewer weights than support vectors.
        output += Weights().at(i) * m_kernel->Function(SupportVectors()[i], input);
    }
    return output;
}

}  // namespace ImageRecognition
