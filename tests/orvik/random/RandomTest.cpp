/*
 * Pins the generator's exact results: how a seed is hashed, the integers that follow, and how they
 * become range values, reals and statistical draws. Many tests run a twin from the same seed and
 * compare seeds afterwards, which shows how many draws a call used. This works because the state
 * is the integer last drawn. Expected values are compared exactly, so a change in rounding or in
 * draw order fails here.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <limits>
#include <utility>
#include <vector>

#include "orvik/random/Random.h"
#include "runtime/Number.h"
#include "runtime/PlainObject.h"
#include "runtime/error/ArgumentError.h"
#include "support/ExpectError.h"

using orvik::random::Random;
using runtime::error::ArgumentError;

namespace {

// Advances the caller's generator by n steps, so later checks on r see the state after the last
// draw.
std::vector<uint32_t> draws(Random& r, int n) {
    std::vector<uint32_t> out;
    for (int i = 0; i < n; ++i) out.push_back(r.nextUnsignedInteger());
    return out;
}

TEST(Random, SeedOneAndDefault) {
    Random a(1), b;
    EXPECT_EQ(a.seed(), 663891101u);
    EXPECT_EQ(b.seed(), 663891101u);
    EXPECT_EQ(draws(a, 3), (std::vector<uint32_t>{573967933u, 2646976357u, 202075601u}));
    EXPECT_EQ(a.seed(), 202075601u);
}

TEST(Random, Seed123456) {
    Random r(123456);
    // A logical shift in the hash would give 2502232141.
    EXPECT_EQ(r.seed(), 1792739405u);
    EXPECT_EQ(draws(r, 3), (std::vector<uint32_t>{1904679204u, 3335937749u, 2895376947u}));

    Random n(123456);
    // Each real is (draw + 1) / 4294967298 for the matching integer above: 1904679205 / 4294967298
    // is about 0.443467685. The result therefore stays strictly between 0 and 1.
    EXPECT_EQ(n.nextNumber(), 0.44346768504778494);
    EXPECT_EQ(n.nextNumber(), 0.7767085331600585);
    EXPECT_EQ(n.nextNumber(), 0.6741324781094992);

    Random die(123456);
    std::vector<int32_t> rolls;
    for (int i = 0; i < 5; ++i) rolls.push_back(die.nextIntegerInRange(1, 6));
    // A roll is min plus the draw's low 31 bits modulo 6. 1904679204 leaves 0 and gives 1;
    // 3335937749 has low bits 1188454101, which leave 3 and give 4.
    EXPECT_EQ(rolls, (std::vector<int32_t>{1, 4, 2, 4, 5}));
}

TEST(Random, HashProductIsFormedAsAReal) {
    // A 32-bit wrapping multiplication would give 1073952831.
    EXPECT_EQ(Random(12345678).seed(), 1073952824u);
    EXPECT_EQ(Random::wangHash(1), 663891101u);
}

TEST(Random, SeedIsCutTo32Bits) {
    // The fraction is dropped and the rest taken modulo 2^32, before hashing: 1.9 and 4294967297
    // both become 1, and -1 becomes 4294967295.
    EXPECT_EQ(Random(1.9).seed(), Random(1).seed());
    EXPECT_EQ(Random(4294967297.0).seed(), Random(1).seed());
    EXPECT_EQ(Random(-1).seed(), Random(4294967295.0).seed());
}

TEST(Random, ZeroSeedIsRefused) {
    // The zero check looks at the cut value, so 2^32, 0.5 and NaN are refused just like a plain 0.
    EXPECT_ERROR(Random(0), ArgumentError, "seed must be greater than 0");
    EXPECT_ERROR(Random(4294967296.0), ArgumentError, "seed must be greater than 0");
    EXPECT_ERROR(Random(0.5), ArgumentError, "seed must be greater than 0");
    EXPECT_ERROR(Random(std::numeric_limits<double>::quiet_NaN()), ArgumentError, "seed must be greater than 0");
}

TEST(Random, ZeroStateIsAFixedPoint) {
    Random r;
    // This non-zero state leads to 0 on the first draw, and the generator then stays there.
    r.setSeed(4227866623.0);
    EXPECT_EQ(draws(r, 3), (std::vector<uint32_t>{0u, 0u, 0u}));
    Random z;
    // The setter accepts the 0 that the constructor refuses. Reals then repeat (0 + 1) /
    // 4294967298, small but not zero.
    z.setSeed(0);
    EXPECT_EQ(z.seed(), 0u);
    EXPECT_EQ(z.nextNumber(), 2.328306435454494e-10);
    EXPECT_EQ(z.nextNumber(), 2.328306435454494e-10);
}

TEST(Random, SeedPropertyIsTheRawState) {
    Random a(98765);
    a.nextUnsignedInteger();
    Random b(5);
    // Whatever seed b was built with no longer matters: copying the raw state lets it continue a's
    // sequence from the same point.
    b.setSeed(a.seed());
    EXPECT_EQ(b.seed(), a.seed());
    EXPECT_EQ(draws(a, 5), draws(b, 5));
    // Written values are cut, not hashed.
    b.setSeed(-1);
    EXPECT_EQ(b.seed(), 4294967295u);
    b.setSeed(4294967296.0 + 7);
    EXPECT_EQ(b.seed(), 7u);
}

TEST(Random, IntegerRangeBounds) {
    Random swapped(123456);
    std::vector<int32_t> rolls;
    // The bounds are put in order first, so 6..1 gives the same rolls as 1..6.
    for (int i = 0; i < 5; ++i) rolls.push_back(swapped.nextIntegerInRange(6, 1));
    EXPECT_EQ(rolls, (std::vector<int32_t>{1, 4, 2, 4, 5}));

    // One draw even when there is no choice.
    Random single(123456), twin(123456);
    // The divisor is 4 + 1 - 4 = 1, so the remainder is 0 and the result is min.
    EXPECT_EQ(single.nextIntegerInRange(4, 4), 4);
    twin.nextUnsignedInteger();
    EXPECT_EQ(single.seed(), twin.seed());
}

TEST(Random, IntegerRangeAtTheEdges) {
    // max + 1 wraps to -2^31, so the whole low 31 bits come through.
    Random r(77), twin(77);
    EXPECT_EQ(r.nextIntegerInRange(0, 2147483647), static_cast<int32_t>(twin.nextUnsignedInteger() & 2147483647u));
    // The full range has a zero divisor: NaN, cut to 0, still one draw.
    Random full(77), twin2(77);
    EXPECT_EQ(full.nextIntegerInRange(-2147483647 - 1, 2147483647), 0);
    twin2.nextUnsignedInteger();
    EXPECT_EQ(full.seed(), twin2.seed());
    // Negative ranges.
    Random neg(123456);
    for (int i = 0; i < 50; ++i) {
        int32_t v = neg.nextIntegerInRange(-3, -1);
        EXPECT_GE(v, -3);
        EXPECT_LE(v, -1);
    }
}

// The draw as the rule words it, on 64-bit reals.
int32_t rangeOnReals(uint32_t draw, int32_t min, int32_t max) {
    if (min > max) std::swap(min, max);
    // Only max = 2147483647 wraps here, to -2147483648. The later subtraction runs on doubles, so
    // it cannot overflow.
    double maxPlusOne = runtime::Number::toInt32(static_cast<double>(max) + 1);
    double r = draw & 2147483647u;
    // fmod keeps the sign of the draw, so a negative divisor still gives a remainder of 0 or more.
    // For the full range the divisor is 0 and the NaN turns the whole sum into 0.
    return runtime::Number::toInt32(min + std::fmod(r, maxPlusOne - min));
}

TEST(Random, IntegerRangeAgreesWithRealArithmetic) {
    const int32_t lo = -2147483647 - 1, hi = 2147483647;
    // The ranges include divisors too large for 32 bits, such as lo..0 with 1 + 2147483648 =
    // 2147483649, negative ones caused by the wrap at hi, and a swapped pair.
    const std::pair<int32_t, int32_t> ranges[] = {{1, 6},   {0, 1},          {-5, 5},   {lo, hi}, {lo, 0},
                                                  {0, hi},  {1, hi},         {lo, -1},  {hi, hi}, {lo, lo},
                                                  {-1, hi}, {1000000, hi}, {lo, 12345}, {7, -7}};
    Random r(8086), twin(8086);
    for (const auto& [min, max] : ranges) {
        for (int i = 0; i < 200; ++i) {
            // Both generators move in lockstep. If a range call used more or less than one draw,
            // the comparisons after it would drift apart.
            ASSERT_EQ(r.nextIntegerInRange(min, max), rangeOnReals(twin.nextUnsignedInteger(), min, max))
                << min << ".." << max;
        }
    }
}

TEST(Random, NumberRange) {
    Random a(123456), b(123456);
    // The real is scaled by the width and added to the lower bound, in either argument order.
    EXPECT_EQ(a.nextNumberInRange(3, 5), 3 + 0.44346768504778494 * 2);
    EXPECT_EQ(b.nextNumberInRange(5, 3), 3 + 0.44346768504778494 * 2);
}

TEST(Random, FromExisting) {
    Random source(2024);
    source.nextUnsignedInteger();
    uint32_t state = source.seed();
    // The source's state is used as a constructor seed and so hashed again. Taken over raw, it
    // would make the derived generator repeat the source's next draws.
    auto derived = Random::fromExisting(source);
    EXPECT_EQ(source.seed(), state);  // not advanced
    Random fresh(state);
    EXPECT_EQ(derived->seed(), fresh.seed());
    EXPECT_EQ(draws(*derived, 4), draws(fresh, 4));
    EXPECT_NE(draws(*Random::fromExisting(source), 1), draws(source, 1));
}

TEST(Random, FromDate) {
    EXPECT_EQ(Random::fromDate(1234.0)->seed(), Random(1234).seed());
    // Only the low 32 bits of the time count, here 99.
    EXPECT_EQ(Random::fromDate(4294967296.0 + 99)->seed(), Random(99).seed());
    // A time whose low 32 bits are 0 still makes a generator: seeded with 1.
    EXPECT_EQ(Random::fromDate(4294967296.0 * 400)->seed(), Random(1).seed());
    EXPECT_NE(Random::fromDate(), nullptr);
}

TEST(Random, SerializedForm) {
    Random r(31337);
    r.nextUnsignedInteger();
    auto data = Random::toSerialized(r);
    // A 32-bit seed fits a double exactly, so nothing is lost in the stored number.
    EXPECT_EQ(data->get("seed").number(), static_cast<double>(r.seed()));
    // Read back through the hash again, not restored.
    auto back = Random::fromSerialized(*data);
    EXPECT_EQ(back->seed(), Random(r.seed()).seed());
    // An object without a seed is refused with the same message as a zero seed.
    EXPECT_ERROR(Random::fromSerialized(runtime::PlainObject{}), ArgumentError, "seed must be greater than 0");
}

TEST(Random, NormalDrawUsesTwoNumbers) {
    Random r(123456), twin(123456);
    double u1 = twin.nextNumber();
    double u2 = twin.nextNumber();
    const double pi = 3.141592653589793;
    // The first number goes into the logarithm and the second into the sine, so swapping the two
    // draws changes the result. As nextNumber is never 0, the logarithm stays finite.
    EXPECT_EQ(r.nextNormal(10, 2), 10 + 2 * (std::sqrt(-2 * std::log(u1)) * std::sin((2 * pi) * u2)));
    EXPECT_EQ(r.seed(), twin.seed());
}

TEST(Random, StatisticalDrawsAreFinite) {
    // With a fixed seed the 200 rounds see the same values on every run. They check the range of
    // each draw, not the shape of its distribution.
    Random r(4242);
    for (int i = 0; i < 200; ++i) {
        EXPECT_TRUE(std::isfinite(r.nextNormal()));
        EXPECT_GT(r.nextExponential(), 0);
        EXPECT_GT(r.nextGamma(2.5, 1), 0);
        EXPECT_GE(r.nextGamma(0.4, 2), 0);
        EXPECT_GT(r.nextChiSquare(3), 0);
        EXPECT_GT(r.nextInverseGamma(3, 2), 0);
        EXPECT_GE(r.nextWeibull(1.5, 2), 0);
        EXPECT_TRUE(std::isfinite(r.nextCauchy(0, 1)));
        EXPECT_TRUE(std::isfinite(r.nextStudentT(4)));
        EXPECT_TRUE(std::isfinite(r.nextLaplace(0, 1)));
        EXPECT_GT(r.nextLogNormal(0, 0.5), 0);
        double beta = r.nextBeta(2, 3);
        EXPECT_GE(beta, 0);
        EXPECT_LE(beta, 1);
    }
}

TEST(Random, StatisticalDrawsRefuseTheirArgumentsBeforeDrawing) {
    Random r(55);
    // Compared again at the end: a refused call must leave the sequence where it was.
    const uint32_t state = r.seed();
    EXPECT_ERROR(r.nextExponential(0), ArgumentError, "Mean must be positive. Received: 0");
    EXPECT_ERROR(r.nextExponential(-1.5), ArgumentError, "Mean must be positive. Received: -1.5");
    EXPECT_ERROR(r.nextGamma(0, 1), ArgumentError, "Shape must be positive. Received: 0");
    EXPECT_ERROR(r.nextGamma(-0.5, 1), ArgumentError, "Shape must be positive. Received: -0.5");
    EXPECT_ERROR(r.nextChiSquare(0), ArgumentError, "Shape must be positive. Received: 0");
    // The degrees of freedom are halved to form a gamma shape, so -4 is reported as -2.
    EXPECT_ERROR(r.nextChiSquare(-4), ArgumentError, "Shape must be positive. Received: -2");
    EXPECT_ERROR(r.nextInverseGamma(-1, 1), ArgumentError, "Shape must be positive. Received: -1");
    EXPECT_ERROR(r.nextWeibull(0, 2), ArgumentError,
                 "Shape and scale parameters must be positive. Received shape: 0 and scale: 2");
    EXPECT_ERROR(r.nextWeibull(1, -1), ArgumentError,
                 "Shape and scale parameters must be positive. Received shape: 1 and scale: -1");
    EXPECT_ERROR(r.nextCauchy(0, 0), ArgumentError, "Scale must be positive. Received: 0");
    EXPECT_ERROR(r.nextStudentT(0), ArgumentError, "Degrees of freedom must be positive. Received: 0");
    EXPECT_ERROR(r.nextBeta(0, 1), ArgumentError, "Beta parameters must be positive. Received a: 0 and b: 1");
    EXPECT_ERROR(r.nextBeta(1, -2), ArgumentError, "Beta parameters must be positive. Received a: 1 and b: -2");
    EXPECT_THROW(r.nextNormal(0, 0), ArgumentError);
    EXPECT_THROW(r.nextLogNormal(0, -1), ArgumentError);
    // NaN compares false with everything, so a check written as shape <= 0 would let it through.
    EXPECT_THROW(r.nextGamma(std::numeric_limits<double>::quiet_NaN(), 1), ArgumentError);
    EXPECT_EQ(r.seed(), state);
}

}  // namespace
