#pragma once

#include <cstdint>
#include <vector>

#include "orvik/geom/shapes/crossings/Crossings.h"

namespace orvik::geom::shapes::crossings {

// Crossings by the non-zero winding rule: sorted, disjoint intervals, each
// with its winding count (the sum of the directions recorded over it), none
// with count 0; neighbours may meet, with equal or different counts.
class NonZero final : public Crossings {
public:
    NonZero(double xlo, double ylo, double xhi, double yhi);

    // Adds the direction to the winding count of every y of the span.
    void record(double ystart, double yend, int32_t direction) override;
    // True when no y of the span lies in a gap between intervals.
    bool covers(double ystart, double yend) const override;

    // Deletes the interval starting at entry cur (even; a range error for an
    // entry that starts no interval).
    void remove(int32_t cur);
    // Inserts [lo, hi) with count dir at entry cur (even, at most limit()).
    void insert(int32_t cur, double lo, double hi, int32_t dir);

    // One count per interval, in the order of yranges().
    const std::vector<int32_t>& crosscounts() const noexcept { return _crosscounts; }

private:
    std::vector<int32_t> _crosscounts;
};

}  // namespace orvik::geom::shapes::crossings
