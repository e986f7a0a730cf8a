/*
 * Checks plane geometry helpers on small inputs worked out by hand, chiefly at their edge cases.
 */
#include "services/util/ConvexHull.h"
#include "services/util/LibMath.h"
#include "support/EngineTest.h"

namespace Marlo {
namespace {

TEST(Geometry, AnAngleIsSignedAndZeroWithoutADirection) {
    EXPECT_FLOAT_EQ(LibMath::GetAngle({1, 0}, {0, 1}), 90);
    EXPECT_FLOAT_EQ(LibMath::GetAngle({0, 1}, {1, 0}), -90);
    // An exact half turn comes out positive.
    EXPECT_FLOAT_EQ(LibMath::GetAngle({1, 0}, {-1, 0}), 180);
    EXPECT_FLOAT_EQ(LibMath::GetAngle({1, 0}, {0, 0}), 0);
}

TEST(Geometry, AQuadsCornersRunRoundItAndABlendStaysInside) {
    EXPECT_FLOAT_EQ(LibMath::QuadLerp(1.f, 2.f, 3.f, 4.f, 1, 0), 2);
    EXPECT_FLOAT_EQ(LibMath::QuadLerp(1.f, 2.f, 3.f, 4.f, 0, 1), 4);
    // Weights are clamped to 1, so (7, 7) means (1, 1), third in the order (0, 0), (1, 0), (1, 1),
    // (0, 1).
    EXPECT_FLOAT_EQ(LibMath::QuadLerp(1.f, 2.f, 3.f, 4.f, 7, 7), 3);
}

TEST(Geometry, AHullHasEachCornerOnceAndNothingElse) {
    // (1, 1) lies inside and (1, 0) on an edge between two corners, so both must be dropped.
    std::vector<Vec2> points{{2, 2}, {1, 1}, {0, 0}, {1, 0}, {0, 2}, {2, 0}};
    EXPECT_THAT(ConvexHull::ComputeConvexHull(points),
                testing::UnorderedElementsAre(Vec2(0, 0), Vec2(2, 0), Vec2(2, 2), Vec2(0, 2)));
}

}  // namespace
}  // namespace Marlo
