#pragma once

#include <memory>

#include "recognition/SupportVectorMachine.h"

namespace ImageRecognition {

/// A two-class machine that compares its input with each support vector through a kernel.
class KernelSupportVectorMachine : public SupportVectorMachine {
public:
    /// Throws std::invalid_argument without a kernel. Several machines may share one.
    KernelSupportVectorMachine(std::shared_ptr<const IKernel> kernel, int inputs);

    const IKernel& Kernel() const { return *m_kernel; }
    void SetKernel(std::shared_ptr<const IKernel> kernel);

    using SupportVectorMachine::Compute;
    double Compute(VectorView input) const override;

private:
    std::shared_ptr<const IKernel> m_kernel;
};

}  // namespace ImageRecognition
