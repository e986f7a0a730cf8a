#pragma once

#include <Eigen/Core>
#include <vector>

#include "recognition/HOGDescriptor.h"
#include "recognition/Kernels.h"

namespace Letters {

/// The small space that the machines are trained in: descriptors smoothed over neighbouring cells and directions, cut
/// down to their main components, and partly whitened. It forgives a stroke that lies a little off.
///
/// Every step is linear, so a direction found here folds back into a support vector for plain descriptors, and the game
/// knows nothing of it.
class FeatureSpace {
public:
    static constexpr int DIMENSIONS = 150;
    static constexpr int CELL_SUM_LENGTH = ImageRecognition::HOGDescriptor::CELLS_PER_SIDE *
                                           ImageRecognition::HOGDescriptor::CELLS_PER_SIDE *
                                           ImageRecognition::HOGDescriptor::BIN_COUNT;

    /// The first step, which shortens a descriptor to a quarter: adds up the copies of each cell.
    static Eigen::VectorXf SumCells(ImageRecognition::VectorView descriptor);

    /// Fits the space to the training examples: one SumCells result in each column.
    explicit FeatureSpace(const Eigen::MatrixXf& cellSums);

    /// One column of features for each column of cell sums. Their mean squared length over the examples is 1.
    Eigen::MatrixXf Project(const Eigen::MatrixXf& cellSums) const { return m_projection * cellSums; }

    /// The vector whose dot product with a descriptor equals that of `direction` with the descriptor's features.
    std::vector<double> Unfold(const Eigen::VectorXf& direction) const;

private:
    Eigen::MatrixXf m_projection;
};

/// A symmetric matrix's eigenvalues with their eigenvectors as columns, from the largest in magnitude down.
struct Components {
    Components(const Eigen::MatrixXf& symmetric, int count);

    Eigen::VectorXf values;
    Eigen::MatrixXf vectors;
};

}  // namespace Letters
