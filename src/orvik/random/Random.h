#pragma once

#include <cstdint>
#include <memory>
#include <optional>

#include "runtime/ClassDecl.h"
#include "runtime/Object.h"
#include "runtime/PlainObject.h"

namespace orvik::random {

// The system's only source of random numbers: a 32-bit xorshift generator
// whose seed passes through a 32-bit integer hash. Every draw is reproduced
// bit for bit (saved and online games replay from the raw state), so the
// arithmetic follows the stored games' rules exactly: right shifts propagate
// the sign, products are formed as 64-bit reals and only then cut to 32 bits.
// A generator belongs to the thread that made it.
class Random : public runtime::Object {
    ORVIK_CLASS(Random)
public:
    // A seed of 0 (after the 32-bit cut) is an argument error "seed must be greater than 0".
    explicit Random(double seed = 1);

    // Seeded with a time in milliseconds since the epoch (the current time when
    // empty), cut to 32 bits; a time whose low 32 bits are 0 is taken as 1.
    static std::shared_ptr<Random> fromDate(std::optional<double> millis = std::nullopt);
    // Seeded with the other's raw state (hashed again); the other is not advanced.
    static std::shared_ptr<Random> fromExisting(const Random& other);
    // Seeded with the value under "seed" (hashed again, not restored).
    static std::shared_ptr<Random> fromSerialized(const runtime::PlainObject& data);
    // A plain object whose "seed" holds the raw state.
    static runtime::PlainObjectPtr toSerialized(const Random& r);

    uint32_t seed() const noexcept { return _seed; }
    // Puts the value in place of the state without the hash or a test (0 is accepted).
    void setSeed(double value) noexcept;

    uint32_t nextUnsignedInteger() noexcept;
    int32_t nextIntegerInRange(int32_t min, int32_t max) noexcept;
    double nextNumber() noexcept;
    double nextNumberInRange(double min, double max) noexcept;
    double nextNormal(double mean = 0, double standardDeviation = 1);
    double nextExponential(double mean = 1);
    double nextGamma(double shape, double scale);
    double nextChiSquare(double degreesOfFreedom);
    double nextInverseGamma(double shape, double scale);
    double nextWeibull(double shape, double scale);
    double nextCauchy(double median, double scale);
    double nextStudentT(double degreesOfFreedom);
    double nextLaplace(double mean, double scale);
    double nextLogNormal(double mu, double sigma);
    double nextBeta(double a, double b);

    static uint32_t wangHash(uint32_t s) noexcept;

private:
    uint32_t _seed;
};

}  // namespace orvik::random
