/*
 * Tests the parts under the letter model on inputs small enough to solve by hand: the kernels, the
 * choice among machine outputs, and the training of a machine. A trainer is given a machine, views
 * of the rows and labels of 1 or -1, and Run writes the weights, threshold and support vectors
 * into that machine. Run returns the share of examples that are still judged wrongly.
 */
#include <gmock/gmock.h>

#include <cmath>

#include "recognition/SVMTrainedModelBinary.h"
#include "recognition/SequentialMinimalOptimization.h"

namespace ImageRecognition {
namespace {

using testing::DoubleNear;
using testing::ElementsAre;
using Rows = std::vector<std::vector<double>>;

// The views point into the rows and own nothing, so the rows must outlive every trainer and
// machine that uses them.
std::vector<VectorView> ViewsOf(const Rows& rows) { return {rows.begin(), rows.end()}; }

TEST(Kernels, FollowTheirFormulas) {
    const std::vector<double> a{1, 2}, b{0.1, 2};
    EXPECT_DOUBLE_EQ(BasicKernal().Function(a, b), 4.1);
    EXPECT_EQ(PolyKernel().Function(a, b), 4.1f * 4.1f);
    // The vectors differ only by 0.9 in the first value, whose square is 0.81.
    EXPECT_NEAR(RGFKernel().Function(a, b), std::exp(-3 * 0.81), 1e-7);
    EXPECT_THROW(PolyKernel().Function(a, std::vector{1.0}), std::out_of_range);
    EXPECT_THROW(KernelSupportVectorMachine(nullptr, 2), std::invalid_argument);
}

TEST(LetterModel, TheHighestOutputAboveTheCutWinsAndTheEarlierOneOnATie) {
    const struct {
        // Without support vectors a machine's output is its threshold, so these numbers are the
        // outputs themselves. 0.2 is still below the cut, and a NaN never wins.
        double first, second;
        const char* symbol;
    } cases[] = {{0.3, 0.9, "second"}, {0.5, 0.5, "first"}, {0.2, -3, "Unknow"}, {NAN, 0.1, "Unknow"}};
    for (const auto& each : cases) {
        SVMTrainedModelBinary model;
        model.TrainedData = {{"first", {}, {}, each.first, {}}, {"second", {}, {}, each.second, {}}};
        EXPECT_EQ(model.Predict({}), "Unknow") << "before the machines are built";
        model.CreateSVM();
        EXPECT_EQ(model.Predict({}), each.symbol);
    }
}

TEST(SequentialMinimalOptimization, FindsTheWidestMarginAndOnlyItsSupportVectors) {
    const Rows rows{{3, 0}, {9, 1}, {1, 0}, {-4, 2}};
    KernelSupportVectorMachine machine(std::make_shared<BasicKernal>(), 2);
    EXPECT_EQ(SequentialMinimalOptimization(machine, ViewsOf(rows), {1, 1, -1, -1}).Run(), 0);
    // The closest opposite points are (3, 0) and (1, 0), 2 apart. The widest margin runs between
    // them at x = 2, so the output is x - 2 and the weights are 2 / 2² = 0.5. The other two rows
    // lie outside the margin and are dropped.
    EXPECT_THAT(machine.Weights(), ElementsAre(DoubleNear(0.5, 1e-3), DoubleNear(-0.5, 1e-3)));
    EXPECT_NEAR(machine.Threshold(), -2, 1e-2);
    EXPECT_EQ(machine.SupportVectors()[0].data(), rows[0].data());
}

TEST(SequentialMinimalOptimization, LearnsExclusiveOrThroughAKernel) {
    const Rows rows{{1, 1}, {-1, -1}, {1, -1}, {-1, 1}};
    // With an input count of 0 the machine accepts rows of two values; a count of 2 makes the
    // trainer refuse a shorter row.
    KernelSupportVectorMachine machine(std::make_shared<RGFKernel>(), 0);
    SequentialMinimalOptimization trainer(machine, ViewsOf(rows), {1, 1, -1, -1});
    trainer.SetComplexity(50);
    trainer.SetUseComplexityHeuristic(true);
    EXPECT_EQ(trainer.Run(), 0);
    // The heuristic replaces the 50 set above. This kernel gives 1 for any row with itself, and
    // the estimate comes out as 1.
    EXPECT_EQ(trainer.Complexity(), 1);
    EXPECT_THAT(trainer.Predict(ViewsOf({{0.9, 0.8}, {-0.8, 1.1}})), ElementsAre(1, -1));
}

TEST(SequentialMinimalOptimization, ContradictoryExamplesEndAtTheBound) {
    const Rows rows{{1, 2}, {1, 2}};
    KernelSupportVectorMachine machine(std::make_shared<BasicKernal>(), 2);
    EXPECT_GE(SequentialMinimalOptimization(machine, ViewsOf(rows), {1, -1}).Run(), 0.5);
    // Equal rows with opposite labels cannot be separated, so the weights grow until the
    // complexity, 1 here, stops them. One output serves both rows, so at least half the answers
    // are wrong.
    EXPECT_THAT(machine.Weights(), ElementsAre(1, -1));
}

TEST(SequentialMinimalOptimization, RefusesWhatItCannotTrain) {
    const Rows rows{{1, 2}, {3, 4}};
    KernelSupportVectorMachine machine(std::make_shared<BasicKernal>(), 2);
    SupportVectorMachine linear(2);
    EXPECT_THROW(SequentialMinimalOptimization(machine, ViewsOf(rows), {1}), std::invalid_argument);
    EXPECT_THROW(SequentialMinimalOptimization(machine, ViewsOf(rows), {1, 0}), std::out_of_range);
    EXPECT_THROW(SequentialMinimalOptimization(machine, ViewsOf({{1.0}}), {1}), std::invalid_argument);
    EXPECT_THROW(SequentialMinimalOptimization(linear, ViewsOf(rows), {1, -1}), std::invalid_argument);
}

}  // namespace
}  // namespace ImageRecognition
