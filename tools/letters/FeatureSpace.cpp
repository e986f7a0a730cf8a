/*
 * Shortens descriptors to feature vectors for training, and turns directions found there back into
 * vectors of descriptor length. SumCells merges the copies of a cell; the constructor then fits
 * one matrix that smooths the sums, projects them on their main components and scales these.
 * SumCells and Unfold must go through the same CellSumIndexOf, or an unfolded vector would weight
 * the wrong cells.
 */
#include "letters/FeatureSpace.h"

#include <Eigen/Eigenvalues>
#include <algorithm>
#include <cmath>
#include <numeric>

#include "recognition/HOGDescriptor.h"

namespace Letters {
namespace {

using ImageRecognition::HOGDescriptor;

constexpr int BINS = HOGDescriptor::BIN_COUNT;
constexpr int CELLS = HOGDescriptor::CELLS_PER_SIDE;
constexpr int POOLS = 8;  ///< The smoothed descriptor is sampled on a grid this many wide.

constexpr float CELL_BLUR = 1.1f;  ///< Standard deviation, in cells.
constexpr float BIN_BLUR = 0.8f;   ///< Standard deviation, in bins.
constexpr float FAINTEST_WEIGHT = 1e-4f;
constexpr float WHITENING = 0.25f;  ///< 0 leaves the components as they are, and 0.5 makes them equally strong.

/// The first component is about the mean of all drawings. Being nearly constant, it gives the squared kernel its linear
/// terms; this is its energy against that of all the others.
constexpr float MEAN_ENERGY = 0.5f;

/// Where a descriptor's value goes among the cell sums.
int CellSumIndexOf(int descriptorIndex) {
    // Blocks are two cells wide and start one cell apart, so a cell can lie in up to four of them.
    // The second cell of block 0 and the first of block 1 both give x = 1, y = 0.
    const int block = descriptorIndex / HOGDescriptor::BLOCK_LENGTH;
    const int cellInBlock = descriptorIndex % HOGDescriptor::BLOCK_LENGTH / BINS;
    const int x = block % HOGDescriptor::BLOCKS_PER_SIDE + cellInBlock % 2;
    const int y = block / HOGDescriptor::BLOCKS_PER_SIDE + cellInBlock / 2;
    return (y * CELLS + x) * BINS + descriptorIndex % BINS;
}

float Bell(float distance, float deviation) { return std::exp(-distance * distance / (2 * deviation * deviation)); }

float SpatialWeight(int pool, int cell) {
    const float poolCentre = (static_cast<float>(pool) + 0.5f) * CELLS / POOLS;
    return Bell(poolCentre - (static_cast<float>(cell) + 0.5f), CELL_BLUR);
}

float SmoothingWeight(Eigen::Index pooledIndex, Eigen::Index cellSumIndex) {
    const auto pool = static_cast<int>(pooledIndex / BINS);
    const auto cell = static_cast<int>(cellSumIndex / BINS);
    // Directions wrap round: the last bin is one step from bin 0, hence the smaller of the two
    // distances below.
    const auto binsApart = static_cast<float>(std::abs(pooledIndex % BINS - cellSumIndex % BINS));
    const float weight = SpatialWeight(pool % POOLS, cell % CELLS) * SpatialWeight(pool / POOLS, cell / CELLS) *
                         Bell(std::min(binsApart, BINS - binsApart), BIN_BLUR);
    return weight < FAINTEST_WEIGHT ? 0 : weight;
}

}  // namespace

Eigen::VectorXf FeatureSpace::SumCells(ImageRecognition::VectorView descriptor) {
    Eigen::VectorXf sums = Eigen::VectorXf::Zero(CELL_SUM_LENGTH);
    for (int i = 0; i < HOGDescriptor::LENGTH; ++i) {
        sums[CellSumIndexOf(i)] += static_cast<float>(descriptor[i]);
    }
    return sums;
}

FeatureSpace::FeatureSpace(const Eigen::MatrixXf& cellSums) {
    const Eigen::MatrixXf smoothing = Eigen::MatrixXf::NullaryExpr(
        POOLS * POOLS * BINS, CELL_SUM_LENGTH,
        [](Eigen::Index row, Eigen::Index column) { return SmoothingWeight(row, column); });
    const Eigen::MatrixXf smoothed = smoothing * cellSums;
    const Components main(smoothed * smoothed.transpose() / static_cast<float>(cellSums.cols()), DIMENSIONS);

    // An eigenvalue is a component's mean square over the examples. At this whitening, one 16
    // times another keeps 4 times its energy. The powers and the division need positive values, so
    // the examples must span at least DIMENSIONS directions.
    Eigen::ArrayXf energies = main.values.array().pow(1 - 2 * WHITENING);
    energies[0] = MEAN_ENERGY * energies.tail(DIMENSIONS - 1).sum();
    const Eigen::VectorXf scales = (energies / energies.sum() / main.values.array()).sqrt();
    m_projection = scales.asDiagonal() * main.vectors.transpose() * smoothing;
}

// Applies the projection transposed. All copies of a cell get the same weight, because SumCells
// added them up unweighted.
std::vector<double> FeatureSpace::Unfold(const Eigen::VectorXf& direction) const {
    const Eigen::VectorXf perCell = m_projection.transpose() * direction;
    std::vector<double> vector(HOGDescriptor::LENGTH);
    for (int i = 0; i < HOGDescriptor::LENGTH; ++i) {
        vector[i] = perCell[CellSumIndexOf(i)];
    }
    return vector;
}

Components::Components(const Eigen::MatrixXf& symmetric, int count) {
    const Eigen::SelfAdjointEigenSolver<Eigen::MatrixXf> solver(symmetric);
    std::vector<int> order(symmetric.rows());
    std::iota(order.begin(), order.end(), 0);
    // The solver sorts by signed value, but here -5, 1, 3 must become -5, 3, 1. `count` must not
    // exceed the matrix's size, or resize would pad with index 0 and repeat a column.
    std::ranges::stable_sort(order, std::greater(), [&](int i) { return std::abs(solver.eigenvalues()[i]); });
    order.resize(count);
    values = solver.eigenvalues()(order);
    vectors = solver.eigenvectors()(Eigen::all, order);
}

}  // namespace Letters
