#pragma once

#include <cstdint>

#include "runtime/Number.h"

namespace orvik::geom {

// The geometry's hashes combine the 32-bit integer parts of coordinates
// (truncated, wrapped, NaN and infinities 0), each shifted left within 32 bits
// and ORed unmasked, so a negative lower part covers the higher ones.
inline uint32_t hashPart(double v, int shift) noexcept {
    return static_cast<uint32_t>(runtime::Number::toInt32(v)) << shift;
}

}  // namespace orvik::geom
