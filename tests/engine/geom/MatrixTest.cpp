/*
 * Pins down the conventions of the 2D matrix: the order of pivot, scale, turn and move in a
 * composed one, and the order of chaining.
 */
#include <gtest/gtest.h>

#include <numbers>

#include "runtime/geom/Matrix.h"

using runtime::geom::Matrix;

TEST(Matrix, ComposeScalesAndTurnsAroundThePivot) {
    // The pivot (10, 0) lands on (x, y); a quarter turn clockwise maps +x to +y.
    Matrix m = Matrix::compose(100, 50, 2, 3, std::numbers::pi / 2, 10, 0);
    EXPECT_NEAR(m.transformX(10, 0), 100, 1e-12);
    EXPECT_NEAR(m.transformY(10, 0), 50, 1e-12);
    EXPECT_NEAR(m.transformX(11, 0), 100, 1e-12);
    EXPECT_NEAR(m.transformY(11, 0), 52, 1e-12);
    // One unit along y is scaled by 3 and the quarter turn maps +y to -x, so x is 100 - 3 = 97.
    EXPECT_NEAR(m.transformX(10, 1), 97, 1e-12);
    EXPECT_NEAR(m.transformY(10, 1), 50, 1e-12);
}

TEST(Matrix, ThenAppliesInOrderAndInverseUndoes) {
    Matrix scale(2, 0, 0, 2, 0, 0);
    Matrix move(1, 0, 0, 1, 5, 0);
    Matrix both = scale.then(move);  // scale first
    // Scaling first gives 1 * 2 + 5 = 7; moving first, as on the next line, gives (1 + 5) * 2 =
    // 12.
    EXPECT_EQ(both.transformX(1, 0), 7);
    EXPECT_EQ(move.then(scale).transformX(1, 0), 12);
    Matrix m = Matrix::compose(3, -4, 1.5, 0.5, 0.3, 2, 1);
    Matrix id = m.then(m.inverted());
    EXPECT_NEAR(id.a, 1, 1e-12);
    EXPECT_NEAR(id.b, 0, 1e-12);
    EXPECT_NEAR(id.c, 0, 1e-12);
    EXPECT_NEAR(id.d, 1, 1e-12);
    EXPECT_NEAR(id.tx, 0, 1e-12);
    EXPECT_NEAR(id.ty, 0, 1e-12);
}
