#pragma once

#include "orvik/geom/shapes/crossings/Crossings.h"

namespace orvik::geom::shapes::crossings {

// Crossings by the even-odd rule: the stored set is exactly the y that an odd
// number of recorded spans hold, as sorted, disjoint intervals that never
// touch (two that would meet are one).
class EvenOdd final : public Crossings {
public:
    EvenOdd(double xlo, double ylo, double xhi, double yhi) : Crossings(xlo, ylo, xhi, yhi) {}

    // The stored set becomes its symmetric difference with the span; the
    // direction plays no part.
    void record(double ystart, double yend, int32_t direction) override;
    // True when one interval holds the whole span.
    bool covers(double ystart, double yend) const override;
};

}  // namespace orvik::geom::shapes::crossings
