#include <gtest/gtest.h>

#include "orvik/random/Random.h"
#include "runtime/error/ArgumentError.h"

using orvik::random::Random;

TEST(Random, SeedOneAndDefault) {
    Random a(1), b;
    EXPECT_EQ(a.seed(), 663891101u);
    EXPECT_EQ(b.seed(), 663891101u);
    EXPECT_EQ(a.nextUnsignedInteger(), 573967933u);
    EXPECT_EQ(a.nextUnsignedInteger(), 2646976357u);
    EXPECT_EQ(a.nextUnsignedInteger(), 202075601u);
}
