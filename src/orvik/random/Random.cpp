/*
 * Turns one 32-bit state into whole numbers, reals and draws from statistical distributions. The
 * constructor hashes its seed into the state, which nextUnsignedInteger advances and setSeed
 * replaces. The other draws reach the state through nextNumber or nextIntegerInRange, so the
 * number and order of draws in each method are part of its result: changing either shifts the
 * values that follow in a replay.
 */
#include "orvik/random/Random.h"

#include <chrono>
#include <cmath>

#include "runtime/ClassBuilder.h"
#include "runtime/Number.h"
#include "runtime/error/ArgumentError.h"

namespace orvik::random {

ORVIK_DEFINE_CLASS(Random, "orvik.random::Random", runtime::Object)

namespace {

constexpr double kPi = 3.141592653589793;
constexpr double kUnit = 2.328306435454494e-10;  // nearest real to 1 / (2^32 + 2)

// Sign-propagating right shift of the state taken as a signed 32-bit integer.
inline uint32_t sar(uint32_t s, int n) noexcept {
    return static_cast<uint32_t>(static_cast<int32_t>(s) >> n);
}

// A product formed as a 64-bit real and then cut to 32 bits.
inline uint32_t mulCut(uint32_t a, double b) noexcept {
    return runtime::Number::toUint32(static_cast<double>(a) * b);
}

[[noreturn]] void refuse(const std::string& message) {
    throw runtime::error::ArgumentError(message);
}

std::string num(double d) {
    return runtime::Number::toString(d);
}

}  // namespace

uint32_t Random::wangHash(uint32_t s) noexcept {
    s = (s ^ 61u) ^ sar(s, 16);
    s = mulCut(s, 9.0);
    s = s ^ sar(s, 4);
    // This product can pass 2^53, where a 64-bit real rounds off low bits; a 32-bit integer
    // multiplication would keep them and give other hashes.
    s = mulCut(s, 668265261.0);
    s = s ^ sar(s, 15);
    return s;
}

Random::Random(double seed) {
    uint32_t s = runtime::Number::toUint32(seed);
    if (s == 0) {
        refuse("seed must be greater than 0");
    }
    _seed = wangHash(s);
}

std::shared_ptr<Random> Random::fromDate(std::optional<double> millis) {
    double t = millis ? *millis
                      : static_cast<double>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                std::chrono::system_clock::now().time_since_epoch())
                                                .count());
    uint32_t s = runtime::Number::toUint32(t);
    // A clock time whose low 32 bits are 0 would be refused as seed 0 and make
    // new-game creation fail once every ~49.7 days.
    if (s == 0) {
        s = 1;
    }
    return std::make_shared<Random>(static_cast<double>(s));
}

std::shared_ptr<Random> Random::fromExisting(const Random& other) {
    return std::make_shared<Random>(static_cast<double>(other._seed));
}

std::shared_ptr<Random> Random::fromSerialized(const runtime::PlainObject& data) {
    runtime::Value v = data.get("seed");
    // A missing or non-numeric seed becomes 0, which the constructor refuses with an
    // ArgumentError.
    return std::make_shared<Random>(v.isNumber() ? v.number() : 0.0);
}

runtime::PlainObjectPtr Random::toSerialized(const Random& r) {
    auto o = std::make_shared<runtime::PlainObject>();
    o->set("seed", runtime::Value(r._seed));
    return o;
}

void Random::setSeed(double value) noexcept {
    // A state taken from seed() survives the double exactly, so this resumes a sequence where
    // fromSerialized would hash the state first.
    _seed = runtime::Number::toUint32(value);
}

uint32_t Random::nextUnsignedInteger() noexcept {
    uint32_t s = _seed;
    // From state 1 the three steps give 8193, 8193 and 270369. State 0 maps to itself.
    s ^= s << 13;
    s ^= sar(s, 17);
    s ^= s << 5;
    _seed = s;
    return s;
}

int32_t Random::nextIntegerInRange(int32_t min, int32_t max) noexcept {
    if (min > max) {
        std::swap(min, max);
    }
    int32_t maxPlusOne = runtime::Number::toInt32(static_cast<double>(max) + 1.0);
    // Clearing the top bit keeps r at 0 or above, so the remainder is never negative. Both ends
    // can be drawn: for 1 to 6 the divisor is 6, and r = 13 gives 1 + 1 = 2.
    int64_t r = nextUnsignedInteger() & 2147483647u;
    // The rule takes the difference and the remainder on 64-bit reals; every
    // operand is a whole number below 2^33, so 64-bit integers give the very
    // same values (the remainder has the sign of r either way), only faster.
    int64_t divisor = int64_t{maxPlusOne} - int64_t{min};
    // Happens just for the full 32-bit range, where max + 1 wraps round to min. The draw above has
    // already advanced the state.
    if (divisor == 0) {
        return 0;  // the real remainder is NaN, which the cut turns into 0
    }
    return static_cast<int32_t>(static_cast<uint32_t>(int64_t{min} + r % divisor));
}

double Random::nextNumber() noexcept {
    // The result lies strictly between 0 and 1, since the largest draw gives 2^32 / (2^32 + 2).
    // The callers that take its logarithm depend on this.
    return (static_cast<double>(nextUnsignedInteger()) + 1.0) * kUnit;
}

double Random::nextNumberInRange(double min, double max) noexcept {
    if (min > max) {
        std::swap(min, max);
    }
    double r = nextNumber();
    return min + r * (max - min);
}

double Random::nextNormal(double mean, double standardDeviation) {
    if (!(standardDeviation > 0)) {
        refuse("Standard deviation must be positive. Received: " + num(standardDeviation));
    }
    // Box-Muller transform, using the sine value alone, so each call costs two draws. Separate
    // statements fix which draw is u1; inside one expression the order would be left to the
    // compiler.
    double u1 = nextNumber();
    double u2 = nextNumber();
    return mean + standardDeviation * (std::sqrt(-2 * std::log(u1)) * std::sin((2 * kPi) * u2));
}

double Random::nextExponential(double mean) {
    if (!(mean > 0)) {
        refuse("Mean must be positive. Received: " + num(mean));
    }
    return mean * (-std::log(nextNumber()));
}

double Random::nextGamma(double shape, double scale) {
    if (!(shape > 0)) {
        // NaN shapes are refused here too, rather than looping.
        refuse("Shape must be positive. Received: " + num(shape));
    }
    if (shape >= 1) {
        // Marsaglia and Tsang's rejection method: each pass makes a candidate from a normal draw
        // and accepts or retries it, so the number of draws varies.
        double d = shape - 0.3333333333333333;
        double c = 1 / std::sqrt(9 * d);
        for (;;) {
            double x;
            double v;
            do {
                x = nextNormal();
                // For shape 1, c is about 0.408, so x at or below about -2.449 is drawn again;
                // log(v) below needs v above 0.
                v = 1 + c * x;
            } while (v <= 0);
            v = v * v * v;
            double u = nextNumber();
            double x2 = x * x;
            // The cheap polynomial test accepts most candidates and spares the two logarithms.
            if (u < 1 - 0.0331 * x2 * x2 || std::log(u) < 0.5 * x2 + d * (1 - v + std::log(v))) {
                return scale * d * v;
            }
        }
    }
    // Shapes below 1 are raised by one and scaled back by a power of u. The recursion goes one
    // level deep, as 0.5 becomes 1.5.
    double g = nextGamma(shape + 1, 1);
    double u = nextNumber();
    return scale * g * std::pow(u, 1 / shape);
}

double Random::nextChiSquare(double degreesOfFreedom) {
    // A value that is not positive is refused by nextGamma, whose message speaks of the shape,
    // half the number passed here.
    return nextGamma(0.5 * degreesOfFreedom, 2);
}

double Random::nextInverseGamma(double shape, double scale) {
    return 1 / nextGamma(shape, 1 / scale);
}

double Random::nextWeibull(double shape, double scale) {
    if (!(shape > 0) || !(scale > 0)) {
        refuse("Shape and scale parameters must be positive. Received shape: " + num(shape) + " and scale: " + num(scale));
    }
    return scale * std::pow(-std::log(nextNumber()), 1 / shape);
}

double Random::nextCauchy(double median, double scale) {
    if (!(scale > 0)) {
        refuse("Scale must be positive. Received: " + num(scale));
    }
    return median + scale * std::tan(kPi * (nextNumber() - 0.5));
}

double Random::nextStudentT(double degreesOfFreedom) {
    if (!(degreesOfFreedom > 0)) {
        refuse("Degrees of freedom must be positive. Received: " + num(degreesOfFreedom));
    }
    // The normal draw must stay ahead of the chi-square draws, or the same state would give
    // another result.
    double z = nextNormal();
    double c = nextChiSquare(degreesOfFreedom);
    return z / std::sqrt(c / degreesOfFreedom);
}

double Random::nextLaplace(double mean, double scale) {
    double u = nextNumber();
    if (u < 0.5) {
        return mean + scale * std::log(2 * u);
    }
    // The two halves meet at the mean: u = 0.5 gives log(1) = 0. As u stays below 1, the logarithm
    // is finite.
    return mean - scale * std::log(2 * (1 - u));
}

double Random::nextLogNormal(double mu, double sigma) {
    return std::exp(nextNormal(mu, sigma));
}

double Random::nextBeta(double a, double b) {
    if (!(a > 0) || !(b > 0)) {
        refuse("Beta parameters must be positive. Received a: " + num(a) + " and b: " + num(b));
    }
    double x = nextGamma(a, 1);
    double y = nextGamma(b, 1);
    return x / (x + y);
}

}  // namespace orvik::random
