#pragma once

#include <cstdint>

#include "runtime/ClassDecl.h"

namespace orvik::collection::spatial {

// An object's extent along each of its axes (axis 0 is x; every other axis
// answers as y).
class Spatial {
    ORVIK_INTERFACE(Spatial)
public:
    virtual ~Spatial() = default;
    virtual int32_t indexCount() const = 0;
    virtual double minValue(int32_t axis) const = 0;
    virtual double maxValue(int32_t axis) const = 0;
};

}  // namespace orvik::collection::spatial
